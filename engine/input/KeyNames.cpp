/*
 * Turns key numbers into names and names back into keys, through tables built once on first use. T
 * fills them from kNamed and from loops that spell out the regular families, so a key has a name
 * here only if one of the two adds it. Each key carries two spellings, one for KeyCodeName and
 * ParseKeyCode and another for KeyCodeFromInputName. Both parsers trim and lower-case the text
 * before the lookup and answer nullopt for a name they don't know.
 */
#include "engine/input/KeyNames.h"

#include <array>
#include <cctype>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// One row of kNamed. The input name must be written in lower case: lookups lower-case the request,
// but the table stores this string as it stands.
struct KeyName {
    KeyCode key;
    const char* code;   // the code's own name
    const char* input;  // the name input code uses
};

// Keys whose names are not built by rule (letters, digits, keypad digits, F keys, mouse and
// joystick buttons are).
constexpr KeyName kNamed[] = {
    {KeyCode::Backspace, "Backspace", "backspace"},
    {KeyCode::Tab, "Tab", "tab"},
    {KeyCode::Clear, "Clear", "clear"},
    {KeyCode::Return, "Return", "return"},
    {KeyCode::Pause, "Pause", "pause"},
    {KeyCode::Escape, "Escape", "escape"},
    {KeyCode::Space, "Space", "space"},
    {KeyCode::Quote, "Quote", "'"},
    {KeyCode::Plus, "Plus", "+"},
    {KeyCode::Comma, "Comma", ","},
    {KeyCode::Minus, "Minus", "-"},
    {KeyCode::Period, "Period", "."},
    {KeyCode::Slash, "Slash", "/"},
    {KeyCode::Semicolon, "Semicolon", ";"},
    {KeyCode::Equals, "Equals", "="},
    {KeyCode::LeftBracket, "LeftBracket", "["},
    {KeyCode::Backslash, "Backslash", "\\"},
    {KeyCode::RightBracket, "RightBracket", "]"},
    {KeyCode::BackQuote, "BackQuote", "`"},
    {KeyCode::Delete, "Delete", "delete"},
    {KeyCode::KeypadPeriod, "KeypadPeriod", "[.]"},
    {KeyCode::KeypadDivide, "KeypadDivide", "[/]"},
    {KeyCode::KeypadMultiply, "KeypadMultiply", "[*]"},
    {KeyCode::KeypadMinus, "KeypadMinus", "[-]"},
    {KeyCode::KeypadPlus, "KeypadPlus", "[+]"},
    {KeyCode::KeypadEnter, "KeypadEnter", "enter"},
    {KeyCode::KeypadEquals, "KeypadEquals", "equals"},
    {KeyCode::UpArrow, "UpArrow", "up"},
    {KeyCode::DownArrow, "DownArrow", "down"},
    {KeyCode::RightArrow, "RightArrow", "right"},
    {KeyCode::LeftArrow, "LeftArrow", "left"},
    {KeyCode::Insert, "Insert", "insert"},
    {KeyCode::Home, "Home", "home"},
    {KeyCode::End, "End", "end"},
    {KeyCode::PageUp, "PageUp", "page up"},
    {KeyCode::PageDown, "PageDown", "page down"},
    {KeyCode::Numlock, "Numlock", "numlock"},
    {KeyCode::CapsLock, "CapsLock", "caps lock"},
    {KeyCode::ScrollLock, "ScrollLock", "scroll lock"},
    {KeyCode::RightShift, "RightShift", "right shift"},
    {KeyCode::LeftShift, "LeftShift", "left shift"},
    {KeyCode::RightControl, "RightControl", "right ctrl"},
    {KeyCode::LeftControl, "LeftControl", "left ctrl"},
    {KeyCode::RightAlt, "RightAlt", "right alt"},
    {KeyCode::LeftAlt, "LeftAlt", "left alt"},
};

// The arrays are indexed by the key's number, 0 to 509. A number that names no key keeps an empty
// string, which IsKeyCode relies on.
struct Tables {
    std::array<std::string, static_cast<size_t>(KeyCode::Count)> code;
    std::array<std::string, static_cast<size_t>(KeyCode::Count)> input;
    std::unordered_map<std::string, KeyCode> byCode;   // lower-case code names
    std::unordered_map<std::string, KeyCode> byInput;  // input names
};

// The cast is needed because tolower has undefined behaviour for a negative char, such as a UTF-8
// byte where char is signed.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The first caller builds the tables, and C++ makes other threads wait for that; afterwards they
// are only read.
const Tables& T() {
    static const Tables tables = [] {
        Tables t;
        auto add = [&t](KeyCode k, std::string code, std::string input) {
            auto i = static_cast<size_t>(k);
            // The maps take their copies first, since the moves below leave both strings
            // unspecified.
            t.byCode[Lower(code)] = k;
            t.byInput[input] = k;
            t.code[i] = std::move(code);
            t.input[i] = std::move(input);
        };
        for (const KeyName& n : kNamed) add(n.key, n.code, n.input);
        for (int i = 0; i < 26; ++i) {
            add(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i), std::string(1, char('A' + i)),
                std::string(1, char('a' + i)));
        }
        for (int i = 0; i < 10; ++i) {
            add(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i),
                "Alpha" + std::to_string(i), std::to_string(i));
            add(static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + i),
                "Keypad" + std::to_string(i), "[" + std::to_string(i) + "]");
        }
        // i counts from 0 but the names from 1: i = 11 gives code 293, "F12" and "f12".
        for (int i = 0; i < 12; ++i) {
            add(static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i), "F" + std::to_string(i + 1),
                "f" + std::to_string(i + 1));
        }
        for (int b = 0; b <= 4; ++b) add(MouseKey(b), "Mouse" + std::to_string(b), "mouse " + std::to_string(b));
        // Joystick 0 stands for any pad and leaves its number out of the name: j = 0, b = 7 is
        // code 337, "joystick button 7", while j = 2, b = 7 is 377, "joystick 2 button 7".
        for (int j = 0; j <= kJoysticks; ++j) {
            for (int b = 0; b < kJoystickButtons; ++b) {
                std::string n = j == 0 ? "" : std::to_string(j);
                add(JoystickKey(j, b), "Joystick" + n + "Button" + std::to_string(b),
                    "joystick " + (j == 0 ? "" : n + " ") + "button " + std::to_string(b));
            }
        }
        return t;
    }();
    return tables;
}

// Only the view's ends move, so the result still points into the caller's text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

// The range test comes first because it guards the array index. A gap between keys fails on its
// empty name: 10 is in range, but nothing adds a key for it. None counts as false too.
bool IsKeyCode(int value) {
    return value > 0 && value < static_cast<int>(KeyCode::Count) &&
           !T().code[static_cast<size_t>(value)].empty();
}

std::string KeyCodeName(KeyCode key) {
    int v = static_cast<int>(key);
    if (key == KeyCode::None) return "None";
    return IsKeyCode(v) ? T().code[static_cast<size_t>(v)] : std::string();
}

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    std::string l = Lower(Trim(name));
    // None has no entry in the tables, so it is matched by hand; a caller can tell it from an
    // unknown name, which gives nullopt.
    if (l == "none") return KeyCode::None;
    auto it = T().byCode.find(l);
    if (it == T().byCode.end()) return std::nullopt;
    return it->second;
}

std::optional<KeyCode> KeyCodeFromInputName(std::string_view name) {
    std::string l = Lower(Trim(name));
    // Several blanks between words read as one.
    std::string squeezed;
    // Only spaces collapse, so "left   shift" finds "left shift", while a tab between the words
    // stays and makes the lookup fail.
    for (char c : l) {
        if (c == ' ' && !squeezed.empty() && squeezed.back() == ' ') continue;
        squeezed += c;
    }
    auto it = T().byInput.find(squeezed);
    if (it == T().byInput.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
