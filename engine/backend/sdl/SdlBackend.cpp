/*
 * Opens the window and then fits the engine with sound, input and rendering. The window comes
 * first because the live input and the renderer are both built on it, and a failure there or in
 * StartInput returns null with a reason.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include "engine/backend/sdl/SdlHost.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlMixerSetup.h"
#include "engine/backend/sdl/SdlRenderSetup.h"
#include "engine/backend/sdl/SdlTextRasterizer.h"
#include "engine/core/Engine.h"
#include "engine/render/Font.h"

namespace engine {

SdlBackend::~SdlBackend() {
    FinishRecording();  // before the sources go
    // The input source was given the window, so it is released while host_ in the base class still
    // owns it.
    input_.reset();
}

SdlHost& SdlBackend::window() {
    // The cast holds because MakeSdlBackend stores an SdlHost in host_ before it hands the backend
    // out.
    return static_cast<SdlHost&>(*host_);
}

bool SdlBackend::SaveScreenshot(const std::string& path, std::string& error) {
    // The engine:: prefix is needed, since this method hides the free function of the same name.
    return engine::SaveScreenshot(*engine_, path, error);
}

std::unique_ptr<SdlBackend> MakeSdlBackend(Engine& engine, const BackendOptions& o,
                                           std::string& error) {
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->engine_ = &engine;
    auto host = std::make_unique<SdlHost>();
    if (!host->Open({})) {
        error = "can't open a window (" + host->error() + "); try --headless";
        return nullptr;
    }
    b->host_ = std::move(host);
    b->realtime_ = true;
    UseSdlMixer(engine, o.assetRoot);
    if (!b->StartInput(engine, o, error)) return nullptr;
    SdlInputOptions so;
    // Giving a replay path turns live input off, even though the SdlInput object is still created.
    so.liveInput = o.replay.empty();
    so.pads.mappingSearchDirs = {o.assetRoot};
    b->input_ = std::make_unique<SdlInput>(engine, b->window(), so);
    InstallSdlRendering(engine, b->window());
    if (o.glyphs) FontLibrary::Of(engine).SetRasterizer(o.glyphs);
    return b;
}

std::shared_ptr<GlyphRasterizer> MakeSdlGlyphs() {
    auto r = std::make_shared<SdlTextRasterizer>();
    // A null result can go straight into BackendOptions::glyphs, where it skips the SetRasterizer
    // call.
    if (!r->ok()) return nullptr;
    return r;
}

}  // namespace engine
