#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace engine {

// The code's own name ("Space", "Keypad4", "Joystick1Button0"); empty for a number that names
// no key.
std::string KeyCodeName(KeyCode key);
// The reverse of KeyCodeName, ignoring letter case.
std::optional<KeyCode> ParseKeyCode(std::string_view name);
// A key by the name input code asks for: "a", "1", "space", "return", "escape", "up", "[4]"
// (keypad 4), "enter" (keypad enter), "left shift", "f1", "mouse 0", "joystick button 7",
// "joystick 1 button 0". Letter case and surrounding blanks do not matter.
std::optional<KeyCode> KeyCodeFromInputName(std::string_view name);
// True for a number that is one of the codes above.
bool IsKeyCode(int value);

}  // namespace engine
