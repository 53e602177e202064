/*
 * Owns the window, the renderer and a reference to SDL's video subsystem, and drives the frame
 * through them. Open creates the three in order and Close releases them in reverse, after the
 * shutdown handlers have run. PumpEvents passes each queued event to the registered handlers
 * before it looks for a quit, and Present either shows a frame already drawn or clears and draws
 * one itself.
 */
#include "engine/backend/sdl/SdlHost.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

SdlHost::~SdlHost() { Close(); }

// Each part is checked, so this also cleans up after an Open that stopped halfway, and a second
// call finds nothing to release.
void SdlHost::Close() {
    // Services first (their textures belong to the renderer), newest first.
    auto handlers = std::move(shutdown_);
    // The handlers run from a local list, so one that registers another does not disturb the loop.
    // The clear gives the moved-from vector a definite state.
    shutdown_.clear();
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) (*it)();
    handlers_.clear();
    // The renderer draws into the window, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (ownsVideo_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // The last one out shuts SDL down (its D-Bus connection and the like).
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
    ownsVideo_ = false;
}

// On failure, whatever was already made stays until Close releases it.
bool SdlHost::Open(const WindowOptions& o) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("no video device: ") + SDL_GetError();
        return false;
    }
    ownsVideo_ = true;
    // OpenGL is the fastest renderer here, also with Mesa's software GL under Xvfb; the
    // environment (SDL_RENDER_DRIVER) still wins over this default.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_DEFAULT);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               o.width, o.height, flags);
    if (!window_) {
        error_ = std::string("couldn't open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (o.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    if (!renderer_) {
        // The named driver may be missing: try the others by index (which skips the hint).
        for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n && !renderer_; ++i) {
            SDL_RendererInfo di{};
            // Software drivers are passed over here so that they remain the last resort, with a
            // warning, below.
            if (SDL_GetRenderDriverInfo(i, &di) != 0 || (di.flags & SDL_RENDERER_SOFTWARE)) {
                continue;
            }
            renderer_ = SDL_CreateRenderer(window_, i, rflags);
        }
    }
    if (!renderer_) {
        Debug::LogWarning(std::string("No accelerated renderer (") + SDL_GetError() +
                          "); using the software renderer");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE |
                                                        SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer_) {
        error_ = std::string("couldn't create a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // Read back from the renderer, since vsync is a request that may not be granted;
    // presentWaits() reports this value.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Debug::Log(std::string("Window open: renderer ") + (info.name ? info.name : "?") +
               (vsync_ ? ", vsync" : ", no vsync"));
    return true;
}

void SdlHost::SetVSync(bool on) {
    if (!renderer_) return;
    if (SDL_RenderSetVSync(renderer_, on ? 1 : 0) == 0) {
        // Changed only on success, so the flag keeps telling what the renderer does.
        vsync_ = on;
    } else {
        Debug::LogWarning(std::string("Couldn't switch vsync: ") + SDL_GetError());
    }
}

// Drains the whole queue even after a quit. False only reports the wish to close; the window stays
// open.
bool SdlHost::PumpEvents() {
    SDL_Event ev;
    bool open = true;
    while (SDL_PollEvent(&ev)) {
        // Copied for each event so that a handler may add or remove handlers. One removed during
        // an event can still be called for that event.
        auto copy = handlers_;
        for (auto& [id, h] : copy) h(ev);
        if (ev.type == SDL_QUIT) open = false;
        if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
    }
    return open;
}

void SdlHost::Present() {
    if (!renderer_) return;
    if (!frameDrawn_) {
        // Something may have left a texture as the target, and the clear and the drawing would go
        // there.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 38, 28, 36, 255);
        SDL_RenderClear(renderer_);
        if (draw_) draw_();
    }
    // The mark counts for one frame; without a new one the next Present draws for itself.
    frameDrawn_ = false;
    SDL_RenderPresent(renderer_);
}

// Seconds from an arbitrary start, so only differences mean anything.
double SdlHost::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlHost::SleepUntil(double seconds) {
    double wait = seconds - Now();
    // SDL_Delay takes whole milliseconds, and the fraction is cut so as not to ask for too much:
    // 0.0167 s asks for 16 ms. The test also keeps a time already past from becoming a huge
    // unsigned delay.
    if (wait > 0.0005) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

int SdlHost::AddEventHandler(std::function<void(const SDL_Event&)> handler) {
    handlers_.emplace_back(nextHandler_, std::move(handler));
    // Ids only count up, so an old id cannot remove a newer handler.
    return nextHandler_++;
}

void SdlHost::RemoveEventHandler(int id) {
    std::erase_if(handlers_, [id](auto& p) { return p.first == id; });
}

void SdlHost::AddShutdownHandler(std::function<void()> handler) {
    // There is no way to take one back, so what it captures must live until the host closes.
    shutdown_.push_back(std::move(handler));
}

}  // namespace engine
