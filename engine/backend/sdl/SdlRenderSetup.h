#pragma once

#include <memory>
#include <string>

namespace engine {

class Engine;
class SdlHost;
class SdlRenderDevice;

// Puts the engine's drawing on the window: its renderer draws every frame's draw list, Screen
// drives the window, text fields get SDL's text entry, and text uses SDL_ttf. Everything is
// released when the window closes.
std::shared_ptr<SdlRenderDevice> InstallSdlRendering(Engine& engine, SdlHost& host);

// SDL_ttf glyphs for the engine's text; needs no window (headless runs use it too). False (and
// approximate text metrics) when SDL_ttf does not start.
bool InstallSdlText(Engine& engine);

// Draws the engine's last frame again and writes the window's picture to a PNG file.
bool SaveScreenshot(Engine& engine, const std::string& path, std::string& error);

}  // namespace engine
