#pragma once

namespace engine {

// What the frame loop needs from a backend: events, a clock, presenting a frame, sleeping.
// The SDL backend opens a window; the headless backend has none.
class Host {
public:
    virtual ~Host() = default;
    // Handles pending window and device events; false once the player closed the window.
    virtual bool PumpEvents() = 0;
    // Shows the drawn frame (the window's buffer swap; nothing headless).
    virtual void Present() = 0;
    // Monotonic real seconds.
    virtual double Now() = 0;
    virtual void SleepUntil(double seconds) = 0;
    // True when Present waits for the display (vsync), so the loop need not sleep.
    virtual bool presentWaits() const { return false; }
};

}  // namespace engine
