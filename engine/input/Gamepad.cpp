/*
 * Answers questions about one pad from a shared device record, and turns buttons and axes into
 * names and back. A handle holds only a pointer to that record, so its copies see the same two
 * snapshots, now and before, which the registry writes at the start of a frame. A press or release
 * is found by comparing the two. Without a record the getters fall back to neutral values.
 */
#include "engine/input/Gamepad.h"

#include "engine/input/GamepadRegistry.h"

namespace engine {

namespace {
// Static objects, so name() and reading() can return references even for a handle without a
// device.
const GamepadReading kNeutral{};
const std::string kNoName;

constexpr const char* kButtonNames[] = {"South", "East", "West", "North", "LeftShoulder",
                                        "RightShoulder", "Back", "Start", "LeftStick",
                                        "RightStick", "Guide", "DpadUp", "DpadDown",
                                        "DpadLeft", "DpadRight"};
constexpr const char* kAxisNames[] = {"LeftStickX", "LeftStickY", "RightStickX",
                                      "RightStickY", "LeftTrigger", "RightTrigger"};
// Names are looked up by enum number, so they must stand in enum order; these checks catch a wrong
// count but not two swapped names.
static_assert(std::size(kButtonNames) == kGamepadButtons);
static_assert(std::size(kAxisNames) == kGamepadAxes);
}  // namespace

std::vector<Gamepad> Gamepad::all() { return GamepadRegistry::Current().devices(); }
Gamepad Gamepad::current() { return GamepadRegistry::Current().current(); }

const std::string& Gamepad::name() const { return device_ ? device_->name : kNoName; }

const GamepadReading& Gamepad::reading() const { return device_ ? device_->now : kNeutral; }

float Gamepad::axis(GamepadAxis a) const {
    if (a == GamepadAxis::Count) return 0.0f;
    return reading().axes[static_cast<size_t>(a)];
}

Vector2 Gamepad::dpad() const { return DpadVector(reading()); }

bool Gamepad::IsPressed(GamepadButton b) const {
    return b != GamepadButton::Count && reading().buttons[static_cast<size_t>(b)];
}

bool Gamepad::WasPressedThisFrame(GamepadButton b) const {
    if (!device_ || b == GamepadButton::Count) return false;
    auto i = static_cast<size_t>(b);
    // A button held for three frames gives true in the first one only, since before holds it from
    // the second on.
    return device_->now.buttons[i] && !device_->before.buttons[i];
}

bool Gamepad::WasReleasedThisFrame(GamepadButton b) const {
    if (!device_ || b == GamepadButton::Count) return false;
    auto i = static_cast<size_t>(b);
    return !device_->now.buttons[i] && device_->before.buttons[i];
}

Vector2 DpadVector(const GamepadReading& r) {
    auto b = [&r](GamepadButton x) { return r.buttons[static_cast<size_t>(x)] ? 1.0f : 0.0f; };
    // Opposite directions cancel to 0, and right with up gives (1, 1), which is longer than 1.
    return {b(GamepadButton::DpadRight) - b(GamepadButton::DpadLeft),
            b(GamepadButton::DpadUp) - b(GamepadButton::DpadDown)};
}

const char* GamepadButtonName(GamepadButton b) {
    auto i = static_cast<size_t>(b);
    return i < std::size(kButtonNames) ? kButtonNames[i] : "";
}

const char* GamepadAxisName(GamepadAxis a) {
    auto i = static_cast<size_t>(a);
    return i < std::size(kAxisNames) ? kAxisNames[i] : "";
}

GamepadButton ParseGamepadButton(const std::string& name) {
    for (size_t i = 0; i < std::size(kButtonNames); ++i) {
        if (name == kButtonNames[i]) return static_cast<GamepadButton>(i);
    }
    return GamepadButton::Count;
}

GamepadAxis ParseGamepadAxis(const std::string& name) {
    for (size_t i = 0; i < std::size(kAxisNames); ++i) {
        if (name == kAxisNames[i]) return static_cast<GamepadAxis>(i);
    }
    return GamepadAxis::Count;
}

}  // namespace engine
