/*
 * Assembles a headless backend step by step: host, mixer, input, then the renderer and any glyph
 * rasterizer the options supply. If input cannot start, the caller gets null and rendering is
 * never installed.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/backend/headless/HeadlessHost.h"
#include "engine/backend/headless/HeadlessMixerSetup.h"
#include "engine/backend/headless/HeadlessRenderDevice.h"
#include "engine/core/Engine.h"
#include "engine/render/Font.h"

namespace engine {

std::unique_ptr<HeadlessBackend> MakeHeadlessBackend(Engine& engine, const BackendOptions& o,
                                                     std::string& error) {
    std::unique_ptr<HeadlessBackend> b(new HeadlessBackend());
    b->host_ = std::make_unique<HeadlessHost>();
    b->realtime_ = o.realtime;
    // The engine's audio mixer takes the device, and the backend keeps just a plain pointer to it.
    b->mixer_ = &UseHeadlessMixer(engine, o.assetRoot);
    if (!b->StartInput(engine, o, error)) return nullptr;
    InstallHeadlessRendering(engine, false);  // no screenshots without a window
    if (o.glyphs) FontLibrary::Of(engine).SetRasterizer(o.glyphs);
    return b;
}

}  // namespace engine
