/*
 * Connects the SDL backend to the engine: the render device, the screen driver, text entry and the
 * glyph rasterizer. The objects are created here, and a shutdown handler on the host holds them
 * until it takes them down in a fixed order.
 */
#include "engine/backend/sdl/SdlRenderSetup.h"

#include "engine/backend/sdl/SdlHost.h"
#include "engine/backend/sdl/SdlRenderDevice.h"
#include "engine/backend/sdl/SdlScreenDriver.h"
#include "engine/backend/sdl/SdlTextInput.h"
#include "engine/backend/sdl/SdlTextRasterizer.h"
#include "engine/core/Engine.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/TextInput.h"

namespace engine {

std::shared_ptr<SdlRenderDevice> InstallSdlRendering(Engine& engine, SdlHost& host) {
    auto device = std::make_shared<SdlRenderDevice>(host.renderer());
    SdlHost* h = &host;
    device->SetFrameDrawnCallback([h] { h->MarkFrameDrawn(); });
    RenderSystem::Of(engine).SetDevice(device);

    auto screen = std::make_shared<SdlScreenDriver>(host);
    Screen::SetDriver(screen.get());

    auto text = std::make_shared<SdlTextInput>(host, TextInput::Of(engine));
    InstallSdlText(engine);

    // The captures keep the screen driver and text input alive, as Screen was given just a plain
    // pointer. Text input goes first because its destructor still uses the host, and Screen lets
    // go of its driver before that driver can be destroyed.
    host.AddShutdownHandler([device, screen, text]() mutable {
        text.reset();
        Screen::SetDriver(nullptr);
        device->Shutdown();
    });
    return device;
}

bool InstallSdlText(Engine& engine) {
    auto r = std::make_shared<SdlTextRasterizer>();
    // A rasterizer that failed to start is dropped here, so the font library keeps what it had.
    if (!r->ok()) return false;
    FontLibrary::Of(engine).SetRasterizer(r);
    return true;
}

bool SaveScreenshot(Engine& engine, const std::string& path, std::string& error) {
    RenderSystem& rs = RenderSystem::Of(engine);
    // The cast gives null both when there is no device and when the device is of another kind.
    auto* device = dynamic_cast<SdlRenderDevice*>(rs.device());
    if (!device) {
        error = "screenshots need a window";
        return false;
    }
    return device->SaveScreenshot(rs.lastFrame(), path, error);
}

}  // namespace engine
