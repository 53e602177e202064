/*
 * Builds input events and converts them to and from single lines of text. Each factory fills just
 * the fields its type uses and leaves the rest at their defaults, as the parser does, so a parsed
 * event can compare equal to a built one. Formatting and parsing share one table of type words.
 * Parsing splits the line into words, respecting quotes, and then checks their number and content
 * by type. The word order and the quoting of the two directions must change together.
 */
#include "engine/input/InputEvent.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/input/KeyNames.h"

namespace engine {

InputEvent InputEvent::KeyChange(KeyCode key, bool down) {
    InputEvent e;
    e.type = Type::Key;
    e.key = key;
    e.down = down;
    return e;
}

InputEvent InputEvent::MouseButtonChange(int button, bool down) {
    InputEvent e;
    e.type = Type::MouseButton;
    e.index = button;
    e.down = down;
    return e;
}

InputEvent InputEvent::MouseMoveTo(Vector2 position) {
    InputEvent e;
    e.type = Type::MouseMove;
    e.position = position;
    return e;
}

InputEvent InputEvent::ScrollBy(Vector2 delta) {
    InputEvent e;
    e.type = Type::Scroll;
    e.position = delta;
    return e;
}

InputEvent InputEvent::FocusChange(bool focused) {
    InputEvent e;
    e.type = Type::Focus;
    e.down = focused;
    return e;
}

// The phase is stored unchecked, so the caller must pass TouchDown, TouchMove or TouchUp.
InputEvent InputEvent::Touch(Type phase, int finger, Vector2 position) {
    InputEvent e;
    e.type = phase;
    e.index = finger;
    e.position = position;
    return e;
}

// InputFeed overwrites this id on delivery with the one the registry gives the pad, so a source
// that adds a pad may leave it at 0.
InputEvent InputEvent::PadAdd(std::string name, std::string product, int id) {
    InputEvent e;
    e.type = Type::PadAdded;
    e.index = id;
    e.name = std::move(name);
    e.product = std::move(product);
    return e;
}

InputEvent InputEvent::PadRemove(int id) {
    InputEvent e;
    e.type = Type::PadRemoved;
    e.index = id;
    return e;
}

InputEvent InputEvent::PadButtonChange(int id, GamepadButton button, bool down) {
    InputEvent e;
    e.type = Type::PadButton;
    e.index = id;
    e.button = button;
    e.down = down;
    return e;
}

InputEvent InputEvent::PadAxisChange(int id, GamepadAxis axis, float value) {
    InputEvent e;
    e.type = Type::PadAxis;
    e.index = id;
    e.axis = axis;
    e.value = value;
    return e;
}

namespace {

using T = InputEvent::Type;

struct TypeName {
    T type;
    const char* word;
};
// Read in both directions, so the words must be unique and each type needs a row. Without one an
// event would be written with an empty word and could not be parsed.
constexpr TypeName kTypes[] = {
    {T::Key, "key"},
    {T::MouseButton, "mouse-button"},
    {T::MouseMove, "mouse-move"},
    {T::Scroll, "scroll"},
    {T::Focus, "focus"},
    {T::TouchDown, "touch-down"},
    {T::TouchMove, "touch-move"},
    {T::TouchUp, "touch-up"},
    {T::PadAdded, "pad-added"},
    {T::PadRemoved, "pad-removed"},
    {T::PadButton, "pad-button"},
    {T::PadAxis, "pad-axis"},
};

// Shortest text that reads back as the same float.
std::string Number(float v) {
    // The longest result, such as "-1.17549435e-38", has 15 characters, so the buffer has ample
    // room.
    char buf[32];
    // Nine significant digits are enough for any finite float, so the loop looks for fewer. 0.5
    // stops at six digits, while 16777216 gives "1.67772e+07" at six and "1.677722e+07" at seven,
    // both other values, and fits at eight as "16777216".
    for (int precision = 6; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(v));
        float back = 0;
        std::from_chars(buf, buf + std::char_traits<char>::length(buf), back);
        if (back == v) break;
    }
    return buf;
}

// A raw newline would split the event over two lines of a recording, so it is written as a
// backslash and n. Split undoes these escapes.
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

const char* UpDown(bool down) { return down ? "down" : "up"; }

// Words separated by blanks; a word in double quotes may hold blanks, \" and \\.
bool Split(std::string_view text, std::vector<std::string>& words, std::string& error) {
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        std::string w;
        // A quoted text always yields a word, even an empty one, so a pad without a product keeps
        // its place and the word count stays right. A quote in the middle of an unquoted word is
        // an ordinary character.
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < text.size()) {
                char d = text[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // A backslash that ends the text has nothing to escape and is kept, after which
                // the text fails as not closed.
                if (d == '\\' && i < text.size()) {
                    char n = text[i++];
                    // Only n is translated; after a backslash any other character stands for
                    // itself, which covers the escaped quote and backslash.
                    w += n == 'n' ? '\n' : n;
                } else {
                    w += d;
                }
            }
            if (!closed) {
                error = "a quoted text is not closed";
                return false;
            }
        } else {
            while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') w += text[i++];
        }
        words.push_back(std::move(w));
    }
    return true;
}

// The end must be reached, so "1.5x" is refused, and the finite test drops "inf" and "nan", which
// from_chars accepts.
bool ParseFloat(const std::string& s, float& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// A number too large for int sets ec and is refused, not wrapped or clamped.
bool ParseInt(const std::string& s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

std::string FormatInputEvent(const InputEvent& e) {
    std::string word;
    for (const TypeName& t : kTypes) {
        if (t.type == e.type) word = t.word;
    }
    auto pos = [&e] { return Number(e.position.x) + " " + Number(e.position.y); };
    switch (e.type) {
        case T::Key: return word + " " + KeyCodeName(e.key) + " " + UpDown(e.down);
        case T::MouseButton: return word + " " + std::to_string(e.index) + " " + UpDown(e.down);
        case T::MouseMove:
        case T::Scroll: return word + " " + pos();
        case T::Focus: return word + (e.down ? " gained" : " lost");
        case T::TouchDown:
        case T::TouchMove:
        case T::TouchUp: return word + " " + std::to_string(e.index) + " " + pos();
        // Both texts are quoted because they may be empty or hold blanks, which would otherwise
        // change the number of words.
        case T::PadAdded:
            return word + " " + std::to_string(e.index) + " " + Quote(e.name) + " " + Quote(e.product);
        case T::PadRemoved: return word + " " + std::to_string(e.index);
        case T::PadButton:
            return word + " " + std::to_string(e.index) + " " + GamepadButtonName(e.button) + " " +
                   UpDown(e.down);
        case T::PadAxis:
            return word + " " + std::to_string(e.index) + " " + GamepadAxisName(e.axis) + " " +
                   Number(e.value);
    }
    return word;
}

std::optional<InputEvent> ParseInputEvent(std::string_view text, std::string* error) {
    std::string scratch;
    // With a null pointer the reasons go to a local string, so the code below can write them
    // without testing.
    std::string& err = error ? *error : scratch;
    std::vector<std::string> w;
    if (!Split(text, w, err)) return std::nullopt;
    if (w.empty()) {
        err = "no event";
        return std::nullopt;
    }
    const TypeName* type = nullptr;
    for (const TypeName& t : kTypes) {
        if (w[0] == t.word) type = &t;
    }
    if (!type) {
        err = "unknown event '" + w[0] + "'";
        return std::nullopt;
    }
    auto fail = [&](const std::string& why) -> std::optional<InputEvent> {
        err = "'" + w[0] + "' " + why;
        return std::nullopt;
    };
    // n counts the words after the type and must match exactly: need(2) wants three words in w,
    // and a surplus word fails as a missing one does.
    auto need = [&](size_t n) { return w.size() == n + 1; };
    auto upDown = [&](const std::string& s, bool& down) {
        if (s != "down" && s != "up") return false;
        down = s == "down";
        return true;
    };
    InputEvent e;
    e.type = type->type;
    switch (e.type) {
        case T::Key: {
            if (!need(2)) return fail("needs a key and down or up");
            auto k = ParseKeyCode(w[1]);
            // None is refused even if the key parser knows its name, so a parsed key event has a
            // real key.
            if (!k || *k == KeyCode::None) return fail("has an unknown key '" + w[1] + "'");
            e.key = *k;
            if (!upDown(w[2], e.down)) return fail("needs down or up");
            return e;
        }
        case T::MouseButton:
            // The count is tested first, since the tests after it read w[1] and w[2]. They write
            // straight into e, which is dropped on failure.
            if (!need(2) || !ParseInt(w[1], e.index) || !upDown(w[2], e.down)) {
                return fail("needs a button number and down or up");
            }
            return e;
        case T::MouseMove:
        case T::Scroll:
            if (!need(2) || !ParseFloat(w[1], e.position.x) || !ParseFloat(w[2], e.position.y)) {
                return fail("needs two numbers");
            }
            return e;
        case T::Focus:
            if (!need(1) || (w[1] != "gained" && w[1] != "lost")) return fail("needs gained or lost");
            e.down = w[1] == "gained";
            return e;
        case T::TouchDown:
        case T::TouchMove:
        case T::TouchUp:
            if (!need(3) || !ParseInt(w[1], e.index) || !ParseFloat(w[2], e.position.x) ||
                !ParseFloat(w[3], e.position.y)) {
                return fail("needs a finger and two numbers");
            }
            return e;
        case T::PadAdded:
            if (!need(3) || !ParseInt(w[1], e.index)) return fail("needs a pad number, a name and a product");
            e.name = w[2];
            e.product = w[3];
            return e;
        case T::PadRemoved:
            if (!need(1) || !ParseInt(w[1], e.index)) return fail("needs a pad number");
            return e;
        case T::PadButton:
            if (!need(3) || !ParseInt(w[1], e.index)) return fail("needs a pad, a button and down or up");
            e.button = ParseGamepadButton(w[2]);
            // The two gamepad name parsers report an unknown name as Count, where ParseKeyCode
            // returns an empty optional.
            if (e.button == GamepadButton::Count) return fail("has an unknown button '" + w[2] + "'");
            if (!upDown(w[3], e.down)) return fail("needs down or up");
            return e;
        case T::PadAxis:
            if (!need(3) || !ParseInt(w[1], e.index)) return fail("needs a pad, an axis and a value");
            e.axis = ParseGamepadAxis(w[2]);
            if (e.axis == GamepadAxis::Count) return fail("has an unknown axis '" + w[2] + "'");
            if (!ParseFloat(w[3], e.value)) return fail("needs a number as its value");
            return e;
    }
    // Reached only by a type that has a row in kTypes but no case above.
    return fail("is not understood");
}

}  // namespace engine
