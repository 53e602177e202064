#include "engine/input/Input.h"

#include "engine/input/InputState.h"

namespace engine {

namespace {
InputState& S() { return InputState::Current(); }
KeyCode MouseKey(int b) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + b); }
bool ValidMouse(int b) { return b >= 0 && b <= 2; }
}  // namespace

bool Input::GetKey(KeyCode key) { return S().Key(key); }
bool Input::GetKeyDown(KeyCode key) { return S().KeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return S().KeyUp(key); }
bool Input::anyKey() { return S().AnyKey(); }
bool Input::anyKeyDown() { return S().AnyKeyDown(); }

// Named buttons and axes from the keyboard; pads join them with the gamepad support.
bool Input::GetButton(const std::string& name) {
    if (name == "Submit") return S().Key(KeyCode::Return) || S().Key(KeyCode::Space);
    if (name == "Cancel") return S().Key(KeyCode::Escape);
    return false;
}
bool Input::GetButtonDown(const std::string& name) {
    if (name == "Submit") return S().KeyDown(KeyCode::Return) || S().KeyDown(KeyCode::Space);
    if (name == "Cancel") return S().KeyDown(KeyCode::Escape);
    return false;
}
bool Input::GetButtonUp(const std::string& name) {
    if (name == "Submit") return S().KeyUp(KeyCode::Return) || S().KeyUp(KeyCode::Space);
    if (name == "Cancel") return S().KeyUp(KeyCode::Escape);
    return false;
}

float Input::GetAxisRaw(const std::string& name) {
    auto pair = [](KeyCode neg, KeyCode pos, KeyCode neg2, KeyCode pos2) {
        float v = 0.0f;
        if (S().Key(neg) || S().Key(neg2)) v -= 1.0f;
        if (S().Key(pos) || S().Key(pos2)) v += 1.0f;
        return v;
    };
    if (name == "Horizontal") {
        return pair(KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D);
    }
    if (name == "Vertical") return pair(KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W);
    return 0.0f;
}
float Input::GetAxis(const std::string& name) { return GetAxisRaw(name); }

Vector3 Input::mousePosition() { return S().mousePosition(); }
bool Input::GetMouseButton(int b) { return ValidMouse(b) && S().Key(MouseKey(b)); }
bool Input::GetMouseButtonDown(int b) { return ValidMouse(b) && S().KeyDown(MouseKey(b)); }
bool Input::GetMouseButtonUp(int b) { return ValidMouse(b) && S().KeyUp(MouseKey(b)); }
Vector2 Input::mouseScrollDelta() { return S().scrollDelta(); }

namespace {
bool g_cursorVisible = true;  // mirrors the window's pointer; the SDL backend applies it
}
bool Cursor::visible() { return g_cursorVisible; }
void Cursor::set_visible(bool v) { g_cursorVisible = v; }

}  // namespace engine
