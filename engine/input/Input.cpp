/*
 * Gives game code static functions that pass each question to the current InputState and keep
 * nothing here. Names are resolved first: a key name becomes a KeyCode, while a button or axis
 * name goes to the axis table. A name that cannot be resolved is reported and reads as released or
 * 0. Only the list of pad names comes from the GamepadRegistry instead.
 */
#include "engine/input/Input.h"

#include "engine/input/GamepadRegistry.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyNames.h"

namespace engine {

namespace {

InputState& S() { return InputState::Current(); }

// A key by name; None (and one log line) when the name is unknown.
KeyCode Named(const std::string& name) {
    if (auto k = KeyCodeFromInputName(name)) return *k;
    // The prefix keeps reports apart, so the same word can be reported as a key, as a button and
    // as an axis.
    S().ReportOnce("key:" + name, "Input key named '" + name + "' is unknown");
    return KeyCode::None;
}

bool NamedButton(const std::string& name, InputAxes::Edge edge) {
    // This asks whether the table knows the name, not whether the button is held, so a released
    // table button returns false here and does not go on to the key names.
    if (auto b = S().axes().Button(name, edge, S())) return *b;
    if (auto k = KeyCodeFromInputName(name)) {
        switch (edge) {
            case InputAxes::Edge::Held: return S().Key(*k);
            case InputAxes::Edge::Down: return S().KeyDown(*k);
            case InputAxes::Edge::Up: return S().KeyUp(*k);
        }
    }
    S().ReportOnce("button:" + name, "Input button '" + name + "' is not set up");
    return false;
}

float NamedAxis(const std::string& name, bool raw) {
    if (auto v = S().axes().Value(name, raw, S())) return *v;
    S().ReportOnce("axis:" + name, "Input axis '" + name + "' is not set up");
    return 0.0f;
}

}  // namespace

bool Input::GetKey(KeyCode key) { return S().Key(key); }
bool Input::GetKeyDown(KeyCode key) { return S().KeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return S().KeyUp(key); }
bool Input::GetKey(const std::string& name) { return S().Key(Named(name)); }
bool Input::GetKeyDown(const std::string& name) { return S().KeyDown(Named(name)); }
bool Input::GetKeyUp(const std::string& name) { return S().KeyUp(Named(name)); }
bool Input::anyKey() { return S().AnyKey(); }
bool Input::anyKeyDown() { return S().AnyKeyDown(); }

bool Input::GetButton(const std::string& name) { return NamedButton(name, InputAxes::Edge::Held); }
bool Input::GetButtonDown(const std::string& name) { return NamedButton(name, InputAxes::Edge::Down); }
bool Input::GetButtonUp(const std::string& name) { return NamedButton(name, InputAxes::Edge::Up); }
float Input::GetAxis(const std::string& name) { return NamedAxis(name, false); }
float Input::GetAxisRaw(const std::string& name) { return NamedAxis(name, true); }
void Input::ResetInputAxes() { S().axes().Reset(); }

std::vector<std::string> Input::GetJoystickNames() {
    std::vector<std::string> names;
    // A pad that is unplugged and returns goes to the end, so an index into this list can come to
    // mean another pad.
    for (const Gamepad& g : GamepadRegistry::Current().devices()) names.push_back(g.name());
    return names;
}

Vector3 Input::mousePosition() { return S().mousePosition(); }
Vector2 Input::mousePositionDelta() { return S().mouseDelta(); }
bool Input::GetMouseButton(int b) { return S().Key(MouseKey(b)); }
bool Input::GetMouseButtonDown(int b) { return S().KeyDown(MouseKey(b)); }
bool Input::GetMouseButtonUp(int b) { return S().KeyUp(MouseKey(b)); }
Vector2 Input::mouseScrollDelta() { return S().scrollDelta(); }

int Input::touchCount() { return static_cast<int>(S().touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& t = S().touches();
    // Checked before the cast, since -1 would become a huge size_t. With two touches, 0 and 1 are
    // valid and 2 gives a default Touch.
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[static_cast<size_t>(index)];
}

bool Cursor::visible() { return S().cursorVisible(); }
void Cursor::set_visible(bool v) { S().SetCursorVisible(v); }

}  // namespace engine
