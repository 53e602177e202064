#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class Engine;
class Camera;
class Renderer;
class SpriteAtlas;

// The engine's drawing service. At FramePhase::Render it builds the frame's draw list: the world
// as the main camera sees it (renderers sorted), then the overlays (the user interface), and
// hands it to the device. The list of the last frame stays readable, which is how headless
// runs and tests see what would be on screen.
class RenderSystem {
public:
    // The engine's render system, created (and joined to the frame) on first use.
    static RenderSystem& Of(Engine& engine);
    static RenderSystem& Current();
    static RenderSystem* TryCurrent();  // without creating one

    void SetDevice(std::shared_ptr<RenderDevice> device) { device_ = std::move(device); }
    RenderDevice* device() const { return device_.get(); }

    // The last frame built (its records in drawing order).
    const DrawList& lastFrame() const { return frame_; }
    // Builds and draws a frame now (the frame's Render phase calls this).
    void RenderFrame();
    // Whether frames get their triangles: false when the device's pictures are never seen.
    // Overlays still run (the interface lays itself out) and leave their drawing out.
    bool drawing() const { return !device_ || device_->watched(); }

    // Drawing after the world, by ascending order (the user interface uses this).
    int AddOverlay(int order, std::function<void(DrawList&)> draw);
    void RemoveOverlay(int id);

    void Register(Renderer* r);
    void Unregister(Renderer* r);
    void Register(Camera* c);
    void Unregister(Camera* c);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    int rendererCount() const { return static_cast<int>(renderers_.size()); }

    // Shared assets of the engine.
    std::shared_ptr<SpriteAtlas> CachedAtlas(const std::string& path) const;
    void CacheAtlas(const std::string& path, std::shared_ptr<SpriteAtlas> atlas);
    std::shared_ptr<Texture> PlaceholderTexture();
    // A soft round dot, the default particle.
    std::shared_ptr<Sprite> DefaultParticleSprite();

private:
    void DrawWorld(Camera& camera);

    std::shared_ptr<RenderDevice> device_;
    DrawList frame_;
    std::vector<Renderer*> renderers_;
    unsigned nextSequence_ = 1;
    std::vector<Camera*> cameras_;
    struct Overlay {
        int id;
        int order;
        std::function<void(DrawList&)> draw;
    };
    std::vector<Overlay> overlays_;
    int nextOverlay_ = 1;
    std::map<std::string, std::shared_ptr<SpriteAtlas>> atlases_;
    std::shared_ptr<Texture> placeholder_;
    std::shared_ptr<Sprite> particle_;
    // One renderer's records in the staging list, with what sorts them.
    static std::uint64_t SortKey(int sortingOrder, float z);
    struct SortItem {
        std::uint64_t key;  // SortKey(sortingOrder, z)
        unsigned sequence;
        int firstRecord;
        int recordCount;
    };
    std::vector<SortItem> sortScratch_;
    DrawList stage_;
    std::vector<int> textureMap_;  // staging texture slot -> frame slot (-2: not yet)
};

}  // namespace engine
