#pragma once

#include <vector>

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
    bool operator==(const Resolution&) const = default;
};

// The window's size and full-screen state. A driver (the SDL window) applies changes; without
// one (headless) the values are only kept.
class ScreenDriver {
public:
    virtual ~ScreenDriver() = default;
    virtual void Apply(int width, int height, bool fullscreen) = 0;
    virtual std::vector<Resolution> Available() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool fullscreen() const = 0;
    virtual void SetVSync(bool on) { (void)on; }
    virtual bool vsync() const { return true; }
};

class Screen {
public:
    static int width();
    static int height();
    static bool fullScreen();
    static void set_fullScreen(bool on);
    static void SetResolution(int width, int height, bool fullscreen);
    static std::vector<Resolution> resolutions();
    // Frames wait for the display's refresh.
    static bool vSync();
    static void set_vSync(bool on);
    static Resolution currentResolution();
    // The SDL backend installs its window here; nullptr goes back to keeping values only.
    static void SetDriver(ScreenDriver* driver);
};

}  // namespace engine
