#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlRenderPostEffects;
struct PostEffectSettings;
struct Rect;

// Draws the engine's frames with an SDL renderer. World records go to a 1920 x 1080 target (or
// straight to the window when no image effect needs the target), the camera's image effects run
// over it, it is scaled into the window with letterboxing, and the user interface is drawn on top
// at the window's own resolution. Consecutive records with the same texture, blend and clip are
// one SDL_RenderGeometry call.
class SdlRenderDevice : public RenderDevice {
public:
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    const char* name() const override { return "sdl"; }
    bool Prepare(const std::shared_ptr<Texture>& texture) override;
    void Draw(const DrawList& frame) override;

    // Draws `frame` again and writes the window's picture to a PNG file.
    bool SaveScreenshot(const DrawList& frame, const std::string& path, std::string& error);
    // Releases every SDL texture; the device draws nothing afterwards (the window is closing).
    void Shutdown();
    // Called after each drawn frame (the host marks the frame as drawn).
    void SetFrameDrawnCallback(std::function<void()> fn) { frameDrawn_ = std::move(fn); }

    struct Stats {
        int drawCalls = 0;
        int vertices = 0;
        int uploads = 0;
        bool usedTarget = false;
    };
    const Stats& lastStats() const { return stats_; }

private:
    SDL_Texture* TextureFor(const std::shared_ptr<Texture>& t);
    void DrawRecords(const DrawList& frame, bool ui);
    void SetLogicalViewport(const Rect& letterbox);
    void ResetViewport();
    bool EnsureScene(int w, int h);
    void Sweep();

    struct Entry {
        SDL_Texture* sdl = nullptr;
        std::weak_ptr<Texture> owner;
        bool failed = false;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Entry> textures_;
    SDL_Texture* scene_ = nullptr;
    int sceneW_ = 0, sceneH_ = 0;
    std::unique_ptr<SdlRenderPostEffects> post_;
    std::vector<int> rebased_;
    std::function<void()> frameDrawn_;
    Stats stats_;
    long long frames_ = 0;
};

}  // namespace engine
