/*
 * Answers questions about the screen from the driver when one is set, and otherwise from stored
 * numbers. The setters write the stored numbers too, so the last request still holds if the driver
 * is taken away. The driver is a plain pointer that is not owned here: it must be replaced or set
 * to null before it is destroyed.
 */
#include "engine/render/Screen.h"

namespace engine {

namespace {
// The one screen of the process: the window, or the numbers a headless run pretends to have.
struct ScreenState {
    ScreenDriver* driver = nullptr;
    int width = 1920;
    int height = 1080;
    bool fullscreen = false;
    bool vsync = true;
};
// Created on the first call, so it is ready even for code that runs during static initialisation.
ScreenState& S() {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::width() { return S().driver ? S().driver->width() : S().width; }
int Screen::height() { return S().driver ? S().driver->height() : S().height; }
bool Screen::fullScreen() { return S().driver ? S().driver->fullscreen() : S().fullscreen; }
void Screen::set_fullScreen(bool on) { SetResolution(width(), height(), on); }

void Screen::SetResolution(int w, int h, bool fs) {
    // A bad size drops the whole request, including the fullscreen flag.
    if (w <= 0 || h <= 0) return;
    S().width = w;
    S().height = h;
    S().fullscreen = fs;
    if (S().driver) S().driver->Apply(w, h, fs);
}

std::vector<Resolution> Screen::resolutions() {
    if (S().driver) return S().driver->Available();
    return {{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}, {2560, 1440, 60}};
}

bool Screen::vSync() { return S().driver ? S().driver->vsync() : S().vsync; }
void Screen::set_vSync(bool on) {
    S().vsync = on;
    if (S().driver) S().driver->SetVSync(on);
}

Resolution Screen::currentResolution() { return {width(), height(), 60}; }

void Screen::SetDriver(ScreenDriver* driver) { S().driver = driver; }

}  // namespace engine
