/*
 * Turns one pointer, a finger or the mouse, into a stick direction. While the component is
 * enabled, a system at the start of each frame runs ReadPointers, which drives the same Press,
 * Drag and Release that a widget can call. The pointer that pressed owns the stick until its
 * release, and events with another id are ignored.
 */
#include "engine/input/TouchJoystick.h"

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"

namespace engine {

bool TouchJoystick::Press(Vector2 position, int pointerId) {
    if (held_) return false;
    if (activationRadius > 0.0f && Vector2::Distance(position, centre) > activationRadius) return false;
    held_ = true;
    pointer_ = pointerId;
    pressCentre_ = floating ? position : centre;
    position_ = position;
    return true;
}

void TouchJoystick::Drag(Vector2 position, int pointerId) {
    if (held_ && pointerId == pointer_) position_ = position;
}

void TouchJoystick::Release(int pointerId) {
    if (held_ && pointerId == pointer_) held_ = false;
}

Vector2 TouchJoystick::Direction() const {
    if (!held_ || radius <= 0.0f) return {};
    Vector2 d = (position_ - pressCentre_) / radius;
    // Caps a drag beyond the rim: with radius 80, 40 pixels to the right give 0.5, and 200 give
    // 2.5, cut to 1. Lengths above the dead zone are not rescaled.
    if (d.magnitude() > 1.0f) d = d.normalized();
    if (d.magnitude() < deadZone) return {};
    return d;
}

void TouchJoystick::OnEnable() {
    Engine& engine = Engine::Current();
    InputState::Of(engine);
    system_ = engine.AddSystem(FramePhase::FrameStart, FrameOrder::TouchJoystick, [this] {
        if (readPointers) ReadPointers();
    });
}

void TouchJoystick::OnDisable() {
    // The system's lambda captured `this`, so it must be removed before the object goes away.
    // Clearing held_ keeps the stick from coming back pressed when it is enabled again.
    if (Engine* e = Engine::TryCurrent()) e->RemoveSystem(system_);
    system_ = 0;
    held_ = false;
}

void TouchJoystick::ReadPointers() {
    const InputState& s = InputState::Current();
    if (held_) {
        if (pointer_ == kMousePointer) {
            if (!s.Key(KeyCode::Mouse0)) {
                Release(kMousePointer);
            } else {
                Vector3 m = s.mousePosition();
                Drag({m.x, m.y}, kMousePointer);
            }
            return;
        }
        for (const Touch& t : s.touches()) {
            if (t.fingerId != pointer_) continue;
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
                Release(pointer_);
            } else {
                Drag(t.position, pointer_);
            }
            return;
        }
        Release(pointer_);  // the finger is gone
        return;
    }
    for (const Touch& t : s.touches()) {
        // Only a touch that begins in this frame can grab the stick; a finger sliding in from
        // outside can't.
        if (t.phase == TouchPhase::Began && Press(t.position, t.fingerId)) return;
    }
    if (s.KeyDown(KeyCode::Mouse0)) {
        Vector3 m = s.mousePosition();
        Press({m.x, m.y}, kMousePointer);
    }
}

}  // namespace engine
