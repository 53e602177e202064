/*
 * Translates SDL key symbols into engine key codes in three steps: symbols below 128 pass through
 * by number, keypad digits and function keys are shifted as blocks, and the rest go through a
 * table. A symbol that no step matches becomes None.
 */
#include "engine/backend/sdl/SdlInputKeys.h"

#include <SDL.h>

#include "engine/input/KeyNames.h"

namespace engine {

KeyCode KeyCodeFromSdl(int sym) {
    // Printable keys, Return, Escape, Backspace, Tab, Space and Delete share their numbers.
    if (sym > 0 && sym < 128) return IsKeyCode(sym) ? static_cast<KeyCode>(sym) : KeyCode::None;
    // SDL numbers keypad 1 to 9 in a row with 0 after the 9, so 0 has its own case below.
    // SDLK_KP_3 is 2 past SDLK_KP_1 and gives Keypad1 + 2, which needs the engine's nine values in
    // the same unbroken order.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (sym - SDLK_KP_1));
    }
    // F1 to F12 are consecutive in SDL, so F5 becomes F1 + 4; F13 and later don't follow on from
    // F12 there and end as None.
    if (sym >= SDLK_F1 && sym <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    }
    switch (sym) {
        case SDLK_KP_0: return KeyCode::Keypad0;
        case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_KP_EQUALS: return KeyCode::KeypadEquals;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_NUMLOCKCLEAR: return KeyCode::Numlock;
        case SDLK_CAPSLOCK: return KeyCode::CapsLock;
        case SDLK_SCROLLLOCK: return KeyCode::ScrollLock;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_PAUSE: return KeyCode::Pause;
        case SDLK_CLEAR: return KeyCode::Clear;
        default: return KeyCode::None;
    }
}

}  // namespace engine
