#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

// A pad's buttons, named by place (south is the bottom face button). The number of each is its
// joystick button number ("joystick button 0" is south, 7 is start).
enum class GamepadButton {
    South, East, West, North,
    LeftShoulder, RightShoulder,
    Back, Start,
    LeftStick, RightStick,
    Guide,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};

// A pad's analog axes: sticks from -1 to 1 with x to the right and y up, triggers from 0 to 1.
enum class GamepadAxis { LeftStickX, LeftStickY, RightStickX, RightStickY, LeftTrigger, RightTrigger, Count };

inline constexpr int kGamepadButtons = static_cast<int>(GamepadButton::Count);
inline constexpr int kGamepadAxes = static_cast<int>(GamepadAxis::Count);

// What a pad reads in one frame.
struct GamepadReading {
    std::array<bool, kGamepadButtons> buttons{};
    std::array<float, kGamepadAxes> axes{};
    bool operator==(const GamepadReading&) const = default;
};

namespace detail {
// The record behind every handle of one device; the registry updates it once per frame.
struct GamepadDevice {
    int id = 0;
    std::string name;
    std::string product;  // what identifies the same pad when it comes back
    bool connected = false;
    GamepadReading now;
    GamepadReading before;  // the frame before
};
}  // namespace detail

// A handle to one gamepad device, cheap to copy and safe to keep: once its pad is unplugged (or
// its engine is gone) it reads neutral (sticks at zero, every button released). A default
// handle names no device and reads neutral too. Readings change only at the start of a frame.
class Gamepad {
public:
    Gamepad() = default;

    // The connected pads of the running engine in the order they were connected.
    static std::vector<Gamepad> all();
    // The pad used last (a button or a stick moved); a default handle when none was.
    static Gamepad current();

    bool valid() const { return device_ != nullptr; }
    bool connected() const { return device_ && device_->connected; }
    // The engine's number for the device, unique within a run; 0 for a default handle.
    int id() const { return device_ ? device_->id : 0; }
    const std::string& name() const;

    Vector2 leftStick() const { return {axis(GamepadAxis::LeftStickX), axis(GamepadAxis::LeftStickY)}; }
    Vector2 rightStick() const { return {axis(GamepadAxis::RightStickX), axis(GamepadAxis::RightStickY)}; }
    // The d-pad as a vector: x is right minus left, y up minus down.
    Vector2 dpad() const;
    float axis(GamepadAxis a) const;
    // 1 while the button is held, 0 otherwise.
    float buttonValue(GamepadButton b) const { return IsPressed(b) ? 1.0f : 0.0f; }
    float southButton() const { return buttonValue(GamepadButton::South); }
    float dpadLeft() const { return buttonValue(GamepadButton::DpadLeft); }
    float dpadRight() const { return buttonValue(GamepadButton::DpadRight); }
    float dpadUp() const { return buttonValue(GamepadButton::DpadUp); }
    float dpadDown() const { return buttonValue(GamepadButton::DpadDown); }

    bool IsPressed(GamepadButton b) const;
    bool WasPressedThisFrame(GamepadButton b) const;
    bool WasReleasedThisFrame(GamepadButton b) const;
    const GamepadReading& reading() const;

    // Two handles are equal when they name the same device.
    bool operator==(const Gamepad& o) const { return device_ == o.device_; }

private:
    friend class GamepadRegistry;
    explicit Gamepad(std::shared_ptr<const detail::GamepadDevice> d) : device_(std::move(d)) {}
    std::shared_ptr<const detail::GamepadDevice> device_;
};

// The d-pad of a reading, as a vector.
Vector2 DpadVector(const GamepadReading& r);

// Names for recordings and bindings: "South", "LeftStickX"; the reverse gives Count when unknown.
const char* GamepadButtonName(GamepadButton b);
const char* GamepadAxisName(GamepadAxis a);
GamepadButton ParseGamepadButton(const std::string& name);
GamepadAxis ParseGamepadAxis(const std::string& name);

}  // namespace engine
