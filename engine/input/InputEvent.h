#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace engine {

// One thing a device did, as every source hands it to the engine (see InputFeed). The same
// events are what a recording holds, one per line.
struct InputEvent {
    enum class Type {
        Key,          // key, down
        MouseButton,  // index = button, down
        MouseMove,    // position
        Scroll,       // position = wheel movement (x, y)
        Focus,        // down = the window has the focus
        TouchDown,    // index = finger, position
        TouchMove,
        TouchUp,
        PadAdded,     // index = device id (given by the registry), name, product
        PadRemoved,   // index = device id
        PadButton,    // index = device id, button, down
        PadAxis,      // index = device id, axis, value
    };

    Type type = Type::Key;
    KeyCode key = KeyCode::None;
    bool down = false;
    int index = 0;
    Vector2 position;
    GamepadButton button = GamepadButton::Count;
    GamepadAxis axis = GamepadAxis::Count;
    float value = 0.0f;
    std::string name;
    std::string product;

    static InputEvent KeyChange(KeyCode key, bool down);
    static InputEvent MouseButtonChange(int button, bool down);
    static InputEvent MouseMoveTo(Vector2 position);
    static InputEvent ScrollBy(Vector2 delta);
    static InputEvent FocusChange(bool focused);
    static InputEvent Touch(Type phase, int finger, Vector2 position);
    static InputEvent PadAdd(std::string name, std::string product = {}, int id = 0);
    static InputEvent PadRemove(int id);
    static InputEvent PadButtonChange(int id, GamepadButton button, bool down);
    static InputEvent PadAxisChange(int id, GamepadAxis axis, float value);

    bool operator==(const InputEvent&) const = default;
};

// "key Space down", "pad-axis 1 LeftStickX 0.5", ... (the recording format, without the frame).
std::string FormatInputEvent(const InputEvent& e);
// The reverse; on failure nothing, with the reason in `error`.
std::optional<InputEvent> ParseInputEvent(std::string_view text, std::string* error = nullptr);

}  // namespace engine
