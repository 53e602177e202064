#pragma once

#include "engine/render/PostEffectSettings.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class Engine;

// The renderer of runs without a window: it draws nothing and accepts every texture. What would
// be on screen is the render system's last draw list (RenderSystem::lastFrame); this device
// counts the frames it was handed and keeps their image effects. An unwatched device (the
// program's --headless runs, where nothing can look at a picture) is handed frames without
// their triangles, which saves building them.
class HeadlessRenderDevice : public RenderDevice {
public:
    explicit HeadlessRenderDevice(bool watched = true) : watched_(watched) {}
    const char* name() const override { return "headless"; }
    bool Prepare(const std::shared_ptr<Texture>&) override { return true; }
    void Draw(const DrawList& frame) override;
    bool watched() const override { return watched_; }

    long long framesDrawn() const { return frames_; }
    int lastRecordCount() const { return records_; }
    const PostEffectSettings& lastPost() const { return post_; }

private:
    bool watched_ = true;
    long long frames_ = 0;
    int records_ = 0;
    PostEffectSettings post_;
};

// Installs the headless device on the engine; unwatched, the frames carry no triangles.
void InstallHeadlessRendering(Engine& engine, bool watched = true);

}  // namespace engine
