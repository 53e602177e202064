/*
 * Turns keys, mouse movement and pad axes into named axis and button values. Set and Add change
 * the table and rebuild the name index; Update then moves the smoothed key values once per frame,
 * and Value and Button read the result for a name. Only key entries carry state between frames;
 * mouse and pad entries are read straight from the input snapshot. Entries, smoothed values and
 * indexed positions refer to each other by position, so they must change together.
 */
#include "engine/input/InputAxes.h"

#include <cmath>
#include <cstdio>

#include "engine/input/InputState.h"

namespace engine {

namespace {

InputAxis Keys(const char* name, KeyCode neg, KeyCode pos, KeyCode altNeg, KeyCode altPos) {
    InputAxis a;
    a.name = name;
    a.negativeButton = neg;
    a.positiveButton = pos;
    a.altNegativeButton = altNeg;
    a.altPositiveButton = altPos;
    return a;
}

// The high rates make the smoothed value act like a switch: at 1000 per second, a frame of 0.001 s
// or longer covers the whole way from 0 to 1.
InputAxis VirtualButton(const char* name, KeyCode pos, KeyCode altPos) {
    InputAxis a = Keys(name, KeyCode::None, pos, KeyCode::None, altPos);
    a.gravity = 1000.0f;
    a.sensitivity = 1000.0f;
    return a;
}

InputAxis Joystick(const std::string& name, int axis, int joyNum) {
    InputAxis a;
    a.name = name;
    a.type = InputAxisType::JoystickAxis;
    a.axis = axis;
    a.joyNum = joyNum;
    a.dead = 0.19f;
    a.sensitivity = 1.0f;
    // Update skips pad axes, so gravity and snap have no effect on them; dead and sensitivity are
    // applied in EntryValue.
    a.gravity = 0.0f;
    a.snap = false;
    return a;
}

InputAxis Mouse(const char* name, int axis) {
    InputAxis a;
    a.name = name;
    a.type = InputAxisType::MouseMovement;
    a.axis = axis;
    a.sensitivity = 0.1f;
    a.dead = 0.0f;
    a.gravity = 0.0f;
    a.snap = false;
    return a;
}

float MoveTowards(float v, float target, float step) {
    // Landing exactly on the target prevents overshoot: from 0.95 towards 1 with a step of 0.06
    // the result is 1, not 1.01.
    if (std::fabs(target - v) <= step) return target;
    return v + (target > v ? step : -step);
}

bool Held(const InputState& s, KeyCode k) { return k != KeyCode::None && s.Key(k); }
// Held in the frame before this one.
bool WasHeld(const InputState& s, KeyCode k) {
    // A key was held before if it is down now without having gone down this frame, or if it was
    // released this frame.
    return k != KeyCode::None && ((s.Key(k) && !s.KeyDown(k)) || s.KeyUp(k));
}

}  // namespace

InputAxes::InputAxes() { Set(Defaults()); }

std::vector<InputAxis> InputAxes::Defaults() {
    using K = KeyCode;
    std::vector<InputAxis> v = {
        Keys("Horizontal", K::LeftArrow, K::RightArrow, K::A, K::D),
        Keys("Vertical", K::DownArrow, K::UpArrow, K::S, K::W),
        Joystick("Horizontal", 0, 0),
        Joystick("Horizontal", 6, 0),
        Joystick("Vertical", 1, 0),
        Joystick("Vertical", 7, 0),
        VirtualButton("Fire1", K::LeftControl, K::Mouse0),
        VirtualButton("Fire1", K::JoystickButton0, K::None),
        VirtualButton("Fire2", K::LeftAlt, K::Mouse1),
        VirtualButton("Fire2", K::JoystickButton1, K::None),
        VirtualButton("Fire3", K::LeftShift, K::Mouse2),
        VirtualButton("Fire3", K::JoystickButton2, K::None),
        VirtualButton("Jump", K::Space, K::JoystickButton3),
        Mouse("Mouse X", 0),
        Mouse("Mouse Y", 1),
        Mouse("Mouse ScrollWheel", 2),
        VirtualButton("Submit", K::Return, K::JoystickButton0),
        VirtualButton("Submit", K::KeypadEnter, K::Space),
        VirtualButton("Cancel", K::Escape, K::JoystickButton1),
    };
    // These entries name one pad each through joyNum, while the plain "Horizontal" and "Vertical"
    // pad entries above use 0.
    for (int n = 1; n <= 4; ++n) {
        v.push_back(Joystick("Horizontal" + std::to_string(n), 0, n));
        v.push_back(Joystick("Horizontal" + std::to_string(n), 6, n));
        v.push_back(Joystick("Vertical" + std::to_string(n), 1, n));
        v.push_back(Joystick("Vertical" + std::to_string(n), 7, n));
    }
    return v;
}

void InputAxes::Set(std::vector<InputAxis> entries) {
    entries_ = std::move(entries);
    Index();
}

void InputAxes::Add(InputAxis entry) {
    entries_.push_back(std::move(entry));
    Index();
}

// Must run after each change to entries_, or byName_ and smoothed_ would point at the wrong
// entries. It also returns the smoothed values to 0, so changing the table drops axes that are in
// motion.
void InputAxes::Index() {
    smoothed_.assign(entries_.size(), 0.0f);
    byName_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) byName_[entries_[i].name].push_back(i);
}

void InputAxes::Reset() { smoothed_.assign(entries_.size(), 0.0f); }

void InputAxes::Update(const InputState& s, float dt) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        const InputAxis& a = entries_[i];
        if (a.type != InputAxisType::KeyOrMouseButton) continue;
        float target = 0.0f;
        if (Held(s, a.positiveButton) || Held(s, a.altPositiveButton)) target += 1.0f;
        // Holding both directions cancels to 0, and the value then falls back by gravity as if
        // nothing were held.
        if (Held(s, a.negativeButton) || Held(s, a.altNegativeButton)) target -= 1.0f;
        float& v = smoothed_[i];
        if (target != 0.0f) {
            // The product is negative only when value and target have opposite signs. From 0.5
            // with target -1, snap first sets 0, so a step of 0.06 gives -0.06 instead of 0.44.
            if (a.snap && v * target < 0.0f) v = 0.0f;
            // With sensitivity 3 and dt 0.02 the step is 0.06, so a held key needs 17 frames to go
            // from 0 to 1.
            v = MoveTowards(v, target, a.sensitivity * dt);
        } else {
            v = MoveTowards(v, 0.0f, a.gravity * dt);
        }
    }
}

float InputAxes::EntryValue(size_t i, bool raw, const InputState& s) const {
    const InputAxis& a = entries_[i];
    float v = 0.0f;
    switch (a.type) {
        case InputAxisType::KeyOrMouseButton:
            if (raw) {
                if (Held(s, a.positiveButton) || Held(s, a.altPositiveButton)) v += 1.0f;
                if (Held(s, a.negativeButton) || Held(s, a.altNegativeButton)) v -= 1.0f;
            } else {
                // The smoothed value is as recent as the last Update, whereas raw looks at the
                // keys directly.
                v = smoothed_[i];
            }
            break;
        case InputAxisType::MouseMovement:
            v = a.axis == 0   ? s.mouseDelta().x
                : a.axis == 1 ? s.mouseDelta().y
                : a.axis == 2 ? s.scrollDelta().y
                              : 0.0f;
            v *= a.sensitivity;
            break;
        case InputAxisType::JoystickAxis:
            v = s.JoystickAxis(a.joyNum, a.axis) * a.sensitivity;
            break;
    }
    // The dead zone is tested after sensitivity has been applied, so it limits the scaled value.
    // With dead 0.19, a pad value of 0.15 at sensitivity 1 reads 0.
    if (std::fabs(v) < a.dead) v = 0.0f;
    return a.invert ? -v : v;
}

std::optional<float> InputAxes::Value(const std::string& name, bool raw,
                                      const InputState& s) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) {
        // "joystick axis 3" (the strongest pad) and "joystick 2 axis 0" read a pad axis directly.
        int joy = 0, axis = 0, used = 0;
        // %n stores how many characters were consumed and is not counted in sscanf's result.
        // Comparing it with the length rejects trailing text: "joystick axis 3x" consumes 15 of 16
        // characters. Such direct reads bypass dead zone, sensitivity and inversion.
        if (std::sscanf(name.c_str(), "joystick axis %d%n", &axis, &used) == 1 &&
            used == static_cast<int>(name.size())) {
            return s.JoystickAxis(0, axis);
        }
        // Pad numbers start at 1 here, so "joystick 0 axis 1" yields nothing.
        if (std::sscanf(name.c_str(), "joystick %d axis %d%n", &joy, &axis, &used) == 2 &&
            used == static_cast<int>(name.size()) && joy >= 1) {
            return s.JoystickAxis(joy, axis);
        }
        return std::nullopt;
    }
    float best = 0.0f;
    for (size_t i : it->second) {
        float v = EntryValue(i, raw, s);
        // The sign is kept, and on equal magnitudes the earlier entry wins.
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

std::optional<bool> InputAxes::Button(const std::string& name, Edge edge,
                                      const InputState& s) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return std::nullopt;
    bool now = false, before = false;
    // Entries are combined before the edge is worked out. If Space already holds "Jump", pressing
    // JoystickButton3 gives no second Down, and Up comes only once both are released. Negative
    // buttons do not count.
    for (size_t i : it->second) {
        const InputAxis& a = entries_[i];
        now = now || Held(s, a.positiveButton) || Held(s, a.altPositiveButton);
        before = before || WasHeld(s, a.positiveButton) || WasHeld(s, a.altPositiveButton);
    }
    switch (edge) {
        case Edge::Held: return now;
        case Edge::Down: return now && !before;
        case Edge::Up: return !now && before;
    }
    return false;
}

}  // namespace engine
