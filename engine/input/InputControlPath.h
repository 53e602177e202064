#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputState;

// A binding path resolved to a control: "<Gamepad>/leftStick", "<Gamepad>/dpad/up",
// "<Gamepad>/buttonSouth", "<Gamepad>/leftTrigger", "<Keyboard>/space", "<Mouse>/leftButton",
// "<Mouse>/scroll" and the like (letter case does not matter).
struct InputControlPath {
    enum class Device { Gamepad, Keyboard, Mouse };
    enum class Kind { Button, Axis, Stick, Dpad, Key, MouseDelta, MouseScroll };
    Device device = Device::Gamepad;
    Kind kind = Kind::Button;
    GamepadButton button = GamepadButton::Count;
    GamepadAxis axis = GamepadAxis::Count;
    int stick = 0;  // 0 left, 1 right
    KeyCode key = KeyCode::None;

    bool isVector() const { return kind == Kind::Stick || kind == Kind::Dpad || kind == Kind::MouseDelta ||
                                   kind == Kind::MouseScroll; }
};

std::optional<InputControlPath> ParseControlPath(std::string_view path);

// One control's reading: the vector (x alone for buttons and axes), the scalar value and how far
// it is actuated, and the pad it came from.
struct InputControlReading {
    Vector2 value;
    float scalar = 0.0f;
    float magnitude = 0.0f;
    Gamepad device;
};

// The control read on every pad in `pads` (and on the keyboard and mouse when `keysAndMouse`);
// the strongest reading wins.
InputControlReading ReadControl(const InputControlPath& path, const InputState& state,
                                const std::vector<Gamepad>& pads, bool keysAndMouse);

}  // namespace engine
