/*
 * Carries out Screen's requests on the host's SDL window and answers questions about its state.
 * Nothing is cached: size and full-screen state are read from SDL on each call, and vsync is
 * passed on to the host. Without a window, Apply does nothing and the sizes are 0.
 */
#include "engine/backend/sdl/SdlScreenDriver.h"

#include <SDL.h>

#include <algorithm>

#include "engine/backend/sdl/SdlHost.h"
#include "engine/core/Debug.h"

namespace engine {

void SdlScreenDriver::Apply(int w, int h, bool fs) {
    SDL_Window* win = host_.window();
    if (!win) return;
    if (fs) {
        if (SDL_SetWindowFullscreen(win, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            Debug::LogWarning(std::string("Couldn't go full screen: ") + SDL_GetError());
        }
        // The requested size is not used here, since desktop full screen takes the desktop's own
        // resolution.
        return;
    }
    // Full screen has to be left first, so that the new size and position apply to an ordinary
    // window.
    if (SDL_GetWindowFlags(win) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) {
        SDL_SetWindowFullscreen(win, 0);
    }
    SDL_SetWindowSize(win, w, h);
    SDL_SetWindowPosition(win, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

std::vector<Resolution> SdlScreenDriver::Available() const {
    std::vector<Resolution> out;
    SDL_Window* win = host_.window();
    int display = win ? SDL_GetWindowDisplayIndex(win) : 0;
    // SDL returns a negative index on error; the first display is used then.
    if (display < 0) display = 0;
    for (int i = 0, n = SDL_GetNumDisplayModes(display); i < n; ++i) {
        SDL_DisplayMode m{};
        if (SDL_GetDisplayMode(display, i, &m) != 0) continue;
        Resolution r{m.w, m.h, m.refresh_rate > 0 ? m.refresh_rate : 60};
        // SDL lists a size once per refresh rate and format. Only the first is kept: 1920 x 1080
        // at 144 and then at 60 yields one entry with 144.
        bool seen = std::any_of(out.begin(), out.end(), [&](const Resolution& o) {
            return o.width == r.width && o.height == r.height;
        });
        if (!seen) out.push_back(r);
    }
    std::sort(out.begin(), out.end(), [](const Resolution& a, const Resolution& b) {
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    });
    // Callers get at least one entry, even if SDL reports no modes.
    if (out.empty()) out.push_back({width(), height(), 60});
    return out;
}

int SdlScreenDriver::width() const {
    int w = 0, h = 0;
    if (host_.window()) SDL_GetWindowSize(host_.window(), &w, &h);
    return w;
}

int SdlScreenDriver::height() const {
    int w = 0, h = 0;
    if (host_.window()) SDL_GetWindowSize(host_.window(), &w, &h);
    return h;
}

bool SdlScreenDriver::fullscreen() const {
    return host_.window() && (SDL_GetWindowFlags(host_.window()) &
                              (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlScreenDriver::SetVSync(bool on) { host_.SetVSync(on); }
bool SdlScreenDriver::vsync() const { return host_.vsync(); }

}  // namespace engine
