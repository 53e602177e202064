#pragma once

#include <memory>
#include <string>

#include "engine/backend/Backend.h"

namespace engine {

class Engine;
class GlyphRasterizer;
class SdlHost;
class SdlInput;

// The desktop backend: an SDL window with its renderer, SDL_mixer's sound (silent when there
// is no audio device), and the window's keyboard, mouse, touches and game controllers, or a
// replay in the window.
class SdlBackend : public Backend {
public:
    ~SdlBackend() override;
    const char* name() const override { return "window"; }
    SdlHost& window();
    SdlInput* input() const { return input_.get(); }
    bool SaveScreenshot(const std::string& path, std::string& error) override;

private:
    friend std::unique_ptr<SdlBackend> MakeSdlBackend(Engine&, const BackendOptions&, std::string&);
    SdlBackend() = default;
    Engine* engine_ = nullptr;
    std::unique_ptr<SdlInput> input_;
};

// Opens the window and installs the desktop backend on `engine`; null with a one-line reason
// in `error` (no display, a replay that does not load, a recording that cannot be written).
std::unique_ptr<SdlBackend> MakeSdlBackend(Engine& engine, const BackendOptions& options,
                                           std::string& error);

// SDL_ttf's glyphs for BackendOptions::glyphs (they need no window); null when SDL_ttf does not
// start.
std::shared_ptr<GlyphRasterizer> MakeSdlGlyphs();

}  // namespace engine
