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
};

// The desktop backend: an SDL2 window with a renderer, resizable, closed by the player.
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
    // Other SDL services (input, text entry) see every event first.
    int AddEventHandler(std::function<void(const SDL_Event&)> handler);
    void RemoveEventHandler(int id);
    // Called to draw after the frame is cleared, before it is shown.
    void SetDrawCallback(std::function<void()> draw) { draw_ = std::move(draw); }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    bool ownsVideo_ = false;
    std::string error_;
    std::vector<std::pair<int, std::function<void(const SDL_Event&)>>> handlers_;
    int nextHandler_ = 1;
    std::function<void()> draw_;
};

}  // namespace engine
