#pragma once

namespace engine {

// Keyboard keys, mouse buttons and joystick buttons, with the numbers the control tables use:
// letters are their lower-case character codes, 13 is Return, 256 to 265 the keypad digits,
// 273 to 276 the arrows up, down, right, left, 323 the left mouse button, 330 + b "joystick
// button b" (any pad) and 350 + 20 * (n - 1) + b button b of joystick n (n = 1 to 8, its place
// in the list of connected pads). Joystick button numbers follow GamepadButton: 0 south, 1 east,
// 2 west, 3 north, 4 and 5 the shoulders, 6 back, 7 start, ...
#define FM_JOYSTICK_BUTTONS(P, first)                                                          \
    P##Button0 = (first), P##Button1, P##Button2, P##Button3, P##Button4, P##Button5,           \
        P##Button6, P##Button7, P##Button8, P##Button9, P##Button10, P##Button11, P##Button12,  \
        P##Button13, P##Button14, P##Button15, P##Button16, P##Button17, P##Button18,           \
        P##Button19

enum class KeyCode : int {
    None = 0,
    Backspace = 8, Tab = 9, Clear = 12, Return = 13, Pause = 19, Escape = 27, Space = 32,
    Quote = 39, Plus = 43, Comma = 44, Minus = 45, Period = 46, Slash = 47,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Semicolon = 59, Equals = 61,
    LeftBracket = 91, Backslash = 92, RightBracket = 93, BackQuote = 96,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod = 266, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    KeypadEquals,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow,
    Insert = 277, Home, End, PageUp, PageDown,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Numlock = 300, CapsLock, ScrollLock,
    RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
    Mouse0 = 323, Mouse1, Mouse2, Mouse3, Mouse4,
    FM_JOYSTICK_BUTTONS(Joystick, 330),
    FM_JOYSTICK_BUTTONS(Joystick1, 350),
    FM_JOYSTICK_BUTTONS(Joystick2, 370),
    FM_JOYSTICK_BUTTONS(Joystick3, 390),
    FM_JOYSTICK_BUTTONS(Joystick4, 410),
    FM_JOYSTICK_BUTTONS(Joystick5, 430),
    FM_JOYSTICK_BUTTONS(Joystick6, 450),
    FM_JOYSTICK_BUTTONS(Joystick7, 470),
    FM_JOYSTICK_BUTTONS(Joystick8, 490),
    Count = 510
};

#undef FM_JOYSTICK_BUTTONS

inline constexpr int kJoystickButtons = 20;  // buttons per joystick that have key codes
inline constexpr int kJoysticks = 8;         // joysticks that have key codes of their own

// "joystick button b" for joystick 0, button b of joystick n (1 to 8) otherwise; None when out
// of range.
constexpr KeyCode JoystickKey(int joystick, int button) {
    if (joystick < 0 || joystick > kJoysticks || button < 0 || button >= kJoystickButtons) {
        return KeyCode::None;
    }
    return static_cast<KeyCode>(330 + 20 * joystick + button);
}

// Mouse button 0 (left), 1 (right), 2 (middle), 3 and 4 (the side buttons); None otherwise.
constexpr KeyCode MouseKey(int button) {
    return button >= 0 && button <= 4 ? static_cast<KeyCode>(323 + button) : KeyCode::None;
}

}  // namespace engine
