/*
 * Turns the text of a control path into a small descriptor and reads that descriptor against the
 * current input. Parsing lower-cases the path, splits it into device and control, and looks the
 * control up in tables, with the general key names as the last resort for keyboards. Reading needs
 * no text any more: it switches on the descriptor's kind and returns a vector, a scalar and a
 * magnitude, and the magnitude decides between several pads. Keyboard and mouse have one source
 * each and are gated by a flag.
 */
#include "engine/input/InputControlPath.h"

#include <cctype>
#include <cmath>
#include <string>

#include "engine/input/InputState.h"
#include "engine/input/KeyNames.h"

namespace engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast keeps bytes above 0x7F, which may be negative as char, inside the range that
    // tolower accepts.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// One row of the gamepad table. The kind tells which of button, axis and stick counts; the others
// hold Count or 0.
struct PadControl {
    const char* name;
    InputControlPath::Kind kind;
    GamepadButton button;
    GamepadAxis axis;
    int stick;
};

using K = InputControlPath::Kind;
using B = GamepadButton;
using A = GamepadAxis;
// Names must be in lower case, because the parser compares them exactly with lower-cased input.
// The whole control text is matched, so "dpad/up" needs a row of its own besides "dpad".
constexpr PadControl kPad[] = {
    {"leftstick", K::Stick, B::Count, A::Count, 0},
    {"rightstick", K::Stick, B::Count, A::Count, 1},
    {"dpad", K::Dpad, B::Count, A::Count, 0},
    {"leftstick/x", K::Axis, B::Count, A::LeftStickX, 0},
    {"leftstick/y", K::Axis, B::Count, A::LeftStickY, 0},
    {"rightstick/x", K::Axis, B::Count, A::RightStickX, 0},
    {"rightstick/y", K::Axis, B::Count, A::RightStickY, 0},
    {"lefttrigger", K::Axis, B::Count, A::LeftTrigger, 0},
    {"righttrigger", K::Axis, B::Count, A::RightTrigger, 0},
    {"dpad/up", K::Button, B::DpadUp, A::Count, 0},
    {"dpad/down", K::Button, B::DpadDown, A::Count, 0},
    {"dpad/left", K::Button, B::DpadLeft, A::Count, 0},
    {"dpad/right", K::Button, B::DpadRight, A::Count, 0},
    {"buttonsouth", K::Button, B::South, A::Count, 0},
    {"buttoneast", K::Button, B::East, A::Count, 0},
    {"buttonwest", K::Button, B::West, A::Count, 0},
    {"buttonnorth", K::Button, B::North, A::Count, 0},
    {"leftshoulder", K::Button, B::LeftShoulder, A::Count, 0},
    {"rightshoulder", K::Button, B::RightShoulder, A::Count, 0},
    {"start", K::Button, B::Start, A::Count, 0},
    {"select", K::Button, B::Back, A::Count, 0},
    {"leftstickpress", K::Button, B::LeftStick, A::Count, 0},
    {"rightstickpress", K::Button, B::RightStick, A::Count, 0},
};

struct KeyAlias {
    const char* name;
    KeyCode key;
};
// Keyboard control names that differ from the key names.
constexpr KeyAlias kKeys[] = {
    {"enter", KeyCode::Return},           {"uparrow", KeyCode::UpArrow},
    {"downarrow", KeyCode::DownArrow},    {"leftarrow", KeyCode::LeftArrow},
    {"rightarrow", KeyCode::RightArrow},  {"leftshift", KeyCode::LeftShift},
    {"rightshift", KeyCode::RightShift},  {"leftctrl", KeyCode::LeftControl},
    {"rightctrl", KeyCode::RightControl}, {"leftalt", KeyCode::LeftAlt},
    {"rightalt", KeyCode::RightAlt},      {"numpadenter", KeyCode::KeypadEnter},
    {"numpadplus", KeyCode::KeypadPlus},  {"numpadminus", KeyCode::KeypadMinus},
    {"numpadmultiply", KeyCode::KeypadMultiply}, {"numpaddivide", KeyCode::KeypadDivide},
    {"numpadperiod", KeyCode::KeypadPeriod}, {"pageup", KeyCode::PageUp},
    {"pagedown", KeyCode::PageDown},      {"backquote", KeyCode::BackQuote},
    {"comma", KeyCode::Comma},            {"period", KeyCode::Period},
    {"slash", KeyCode::Slash},            {"semicolon", KeyCode::Semicolon},
    {"quote", KeyCode::Quote},            {"minus", KeyCode::Minus},
    {"equals", KeyCode::Equals},          {"leftbracket", KeyCode::LeftBracket},
    {"rightbracket", KeyCode::RightBracket}, {"backslash", KeyCode::Backslash},
};

// An axis at -0.8 gives scalar -0.8 and magnitude 0.8, so a control pushed the negative way still
// competes by how far it is moved.
InputControlReading Scalar(float v, Gamepad device = {}) {
    InputControlReading r;
    r.value = {v, 0.0f};
    r.scalar = v;
    r.magnitude = std::fabs(v);
    r.device = std::move(device);
    return r;
}

// A vector has no single sign, so the scalar repeats the length: (0.6, 0.8) reads as 1 in both
// scalar and magnitude.
InputControlReading Vector(Vector2 v, Gamepad device = {}) {
    InputControlReading r;
    r.value = v;
    r.magnitude = v.magnitude();
    r.scalar = r.magnitude;
    r.device = std::move(device);
    return r;
}

InputControlReading OnPad(const InputControlPath& p, const Gamepad& g) {
    switch (p.kind) {
        case K::Stick: return Vector(p.stick == 0 ? g.leftStick() : g.rightStick(), g);
        case K::Dpad: return Vector(g.dpad(), g);
        case K::Axis: return Scalar(g.axis(p.axis), g);
        case K::Button: return Scalar(g.buttonValue(p.button), g);
        default: return {};
    }
}

}  // namespace

std::optional<InputControlPath> ParseControlPath(std::string_view path) {
    std::string l = Lower(path);
    size_t close = l.find('>');
    // The length test comes before the read of l[close + 1], so "<gamepad>" with nothing after it
    // stops here.
    if (l.empty() || l[0] != '<' || close == std::string::npos || close + 1 >= l.size() ||
        l[close + 1] != '/') {
        return std::nullopt;
    }
    // In "<gamepad>/dpad/up" the '>' is at 8, so the device is the 7 characters from index 1 and
    // the control starts at 10.
    std::string device = l.substr(1, close - 1);
    std::string control = l.substr(close + 2);
    InputControlPath p;
    if (device == "gamepad") {
        for (const PadControl& c : kPad) {
            if (control == c.name) {
                p.device = InputControlPath::Device::Gamepad;
                p.kind = c.kind;
                p.button = c.button;
                p.axis = c.axis;
                p.stick = c.stick;
                return p;
            }
        }
        return std::nullopt;
    }
    if (device == "keyboard") {
        p.device = InputControlPath::Device::Keyboard;
        p.kind = K::Key;
        for (const KeyAlias& a : kKeys) {
            if (control == a.name) {
                p.key = a.key;
                return p;
            }
        }
        // Six letters and one digit: "numpad7" becomes Keypad0 + 7, which relies on the ten keypad
        // digits being consecutive in KeyCode. Longer names such as "numpadenter" come from the
        // alias table above.
        if (control.rfind("numpad", 0) == 0 && control.size() == 7 && std::isdigit(static_cast<unsigned char>(control[6]))) {
            p.key = static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + (control[6] - '0'));
            return p;
        }
        auto k = KeyCodeFromInputName(control);
        // Codes from Mouse0 upward are refused, so a keyboard path cannot reach a mouse button
        // through the general key names.
        if (!k || *k >= KeyCode::Mouse0) return std::nullopt;
        p.key = *k;
        return p;
    }
    if (device == "mouse") {
        p.device = InputControlPath::Device::Mouse;
        if (control == "delta") {
            p.kind = K::MouseDelta;
            return p;
        }
        if (control == "scroll") {
            p.kind = K::MouseScroll;
            return p;
        }
        // Mouse buttons are key codes too, so ReadControl handles them in the same branch as
        // keyboard keys.
        p.kind = K::Key;
        if (control == "leftbutton") p.key = KeyCode::Mouse0;
        else if (control == "rightbutton") p.key = KeyCode::Mouse1;
        else if (control == "middlebutton") p.key = KeyCode::Mouse2;
        else if (control == "backbutton") p.key = KeyCode::Mouse3;
        else if (control == "forwardbutton") p.key = KeyCode::Mouse4;
        else return std::nullopt;
        return p;
    }
    return std::nullopt;
}

InputControlReading ReadControl(const InputControlPath& p, const InputState& s,
                                const std::vector<Gamepad>& pads, bool keysAndMouse) {
    if (p.device == InputControlPath::Device::Gamepad) {
        // Starts at magnitude 0 and is replaced only by a strictly larger reading. With every pad
        // at rest the result therefore keeps a default device, and of two equal readings the
        // earlier pad in the list wins.
        InputControlReading best;
        for (const Gamepad& g : pads) {
            InputControlReading r = OnPad(p, g);
            if (r.magnitude > best.magnitude) best = r;
        }
        return best;
    }
    // Gamepad paths have returned by now, so the flag has no effect on them.
    if (!keysAndMouse) return {};
    switch (p.kind) {
        case K::Key: return Scalar(s.Key(p.key) ? 1.0f : 0.0f);
        case K::MouseDelta: return Vector(s.mouseDelta());
        case K::MouseScroll: return Vector(s.scrollDelta());
        default: return {};
    }
}

}  // namespace engine
