#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Host.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string title = "Fizzmarket";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool hidden = false;  // for benchmarks and tools that draw without showing a window
};

// The desktop backend: an SDL2 window with a renderer, resizable, closed by the player.
// The renderer is SDL's OpenGL one unless SDL_RENDER_DRIVER names another.
class SdlHost : public Host {
public:
    SdlHost() = default;
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // Opens the window; false (with the reason in error()) when there is no display.
    bool Open(const WindowOptions& options);
    const std::string& error() const { return error_; }

    bool PumpEvents() override;
    void Present() override;
    double Now() override;
    void SleepUntil(double seconds) override;
    bool presentWaits() const override { return vsync_; }

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    bool vsync() const { return vsync_; }
    void SetVSync(bool on);

    // Other SDL services (input, text entry) see every event first.
    int AddEventHandler(std::function<void(const SDL_Event&)> handler);
    void RemoveEventHandler(int id);
    // Called to draw after the frame is cleared, before it is shown, in frames that nothing
    // else drew (see MarkFrameDrawn).
    void SetDrawCallback(std::function<void()> draw) { draw_ = std::move(draw); }
    // The engine's renderer says it drew this frame, so Present only shows it.
    void MarkFrameDrawn() { frameDrawn_ = true; }
    // Run when the window closes, before the renderer goes (services release their textures).
    void AddShutdownHandler(std::function<void()> handler);

private:
    void Close();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    bool ownsVideo_ = false;
    bool frameDrawn_ = false;
    std::string error_;
    std::vector<std::pair<int, std::function<void(const SDL_Event&)>>> handlers_;
    int nextHandler_ = 1;
    std::function<void()> draw_;
    std::vector<std::function<void()>> shutdown_;
};

}  // namespace engine
