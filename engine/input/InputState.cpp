/*
 * Collects input as sources report it and turns it into one steady picture per frame. The setters
 * mostly change pending values, which BeginFrame copies into the held, mouse, scroll and touch
 * state that game code reads. Keys, mouse buttons and joystick buttons share the same arrays, so
 * one comparison of this frame with the previous one serves them all. Fingers are kept in a list
 * until a frame has shown how they ended.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

InputState& InputState::Of(Engine& engine) {
    // Later calls return here, so the frame-start system is added only once per engine.
    if (InputState* s = engine.Service<InputState>()) return *s;
    InputState* s = engine.SetService(std::make_shared<InputState>());
    // A state created during frame 30 counts 30 as already taken, so input given now is reported
    // as seen from frame 31.
    s->snapshotFrame_ = engine.time().frameCount;
    engine.AddSystem(FramePhase::FrameStart, FrameOrder::InputState, [s, &engine] {
        s->BeginFrame(engine.time().frameCount,
                      static_cast<float>(engine.time().unscaledDeltaTime));
    });
    return *s;
}

InputState& InputState::Current() { return Of(Engine::Current()); }

void InputState::SetKey(KeyCode key, bool down) {
    if (!Valid(key)) return;
    pending_[Index(key)] = down;
    // Releasing the key does not clear this mark, which is how BeginFrame still notices a tap
    // whose release has already reset pending_.
    if (down) pressedSinceFrame_[Index(key)] = true;
}

void InputState::SetMouseButton(int button, bool down) {
    KeyCode k = MouseKey(button);
    if (k != KeyCode::None) SetKey(k, down);
}

void InputState::SetMousePosition(Vector3 position) {
    mousePending_ = position;
    mouseSeen_ = true;
}

// Deltas add up until the next frame: steps of 1 and 2 between two frames read as 3.
void InputState::AddScroll(Vector2 delta) { scrollPending_ += delta; }

void InputState::TouchDown(int fingerId, Vector2 position) {
    for (Finger& f : fingers_) {
        // A repeated down for a finger still on the screen only moves it. If the finger was lifted
        // or canceled but is still listed, a new entry is added, so an id can appear twice for a
        // while.
        if (f.id == fingerId && f.down && !f.canceled) {
            f.position = position;
            return;
        }
    }
    fingers_.push_back({fingerId, position, position});
}

void InputState::TouchMove(int fingerId, Vector2 position) {
    for (Finger& f : fingers_) {
        if (f.id == fingerId && f.down && !f.canceled) f.position = position;
    }
}

void InputState::TouchUp(int fingerId, Vector2 position) {
    for (Finger& f : fingers_) {
        if (f.id == fingerId && f.down && !f.canceled) {
            f.position = position;
            // The entry stays in the list so that SnapshotTouches can still report the end.
            f.down = false;
        }
    }
}

void InputState::ReleaseAll() {
    // held_ is left alone, so keys held now give their KeyUp in the next frame. Clearing the marks
    // as well drops taps that no frame has seen.
    pending_.fill(false);
    pressedSinceFrame_.fill(false);
    // A finger no frame has shown yet simply never happened; the others end as canceled.
    std::erase_if(fingers_, [](const Finger& f) { return !f.seen; });
    for (Finger& f : fingers_) f.canceled = true;
}

void InputState::SetFocus(bool focused) {
    if (!focused) ReleaseAll();
    focused_ = focused;
}

void InputState::SetJoysticks(const std::vector<const GamepadReading*>& pads) {
    // Joystick buttons are rebuilt from nothing on each call, so those of a pad that has gone are
    // released. Slot 0 combines all pads, hence the inclusive upper bound.
    for (int j = 0; j <= kJoysticks; ++j) {
        for (int b = 0; b < kJoystickButtons; ++b) pending_[Index(JoystickKey(j, b))] = false;
    }
    joyAxes_ = {};
    joystickCount_ = static_cast<int>(pads.size());
    for (size_t i = 0; i < pads.size(); ++i) {
        const GamepadReading& r = *pads[i];
        for (int b = 0; b < kGamepadButtons; ++b) {
            if (!r.buttons[static_cast<size_t>(b)]) continue;
            pending_[Index(JoystickKey(0, b))] = true;
            // Button 2 on the first pad sets slots 0 and 1. Pads past kJoysticks have no slot of
            // their own and reach only the combined one.
            if (i < static_cast<size_t>(kJoysticks)) {
                pending_[Index(JoystickKey(static_cast<int>(i) + 1, b))] = true;
            }
        }
        if (i >= static_cast<size_t>(kJoysticks)) continue;
        auto& a = joyAxes_[i];
        for (int k = 0; k < kGamepadAxes; ++k) a[static_cast<size_t>(k)] = r.axes[static_cast<size_t>(k)];
        Vector2 d = DpadVector(r);
        a[6] = d.x;
        a[7] = d.y;
    }
}

float InputState::JoystickAxis(int joystick, int axis) const {
    if (axis < 0 || axis >= kJoystickAxes) return 0.0f;
    if (joystick >= 1 && joystick <= kJoysticks) {
        return joyAxes_[static_cast<size_t>(joystick - 1)][static_cast<size_t>(axis)];
    }
    if (joystick != 0) return 0.0f;
    float best = 0.0f;
    // joystickCount_ counts every connected pad and can exceed the rows of joyAxes_, so the loop
    // is capped.
    for (int j = 0; j < std::min(joystickCount_, kJoysticks); ++j) {
        float v = joyAxes_[static_cast<size_t>(j)][static_cast<size_t>(axis)];
        // Compares size but keeps the sign: readings of 0.3 and -0.8 give -0.8. On a tie the
        // earlier pad wins.
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

void InputState::SnapshotTouches() {
    touches_.clear();
    for (Finger& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        // Began comes first even if the finger has already lifted or moved. No delta is set, as
        // there is no earlier frame to measure from.
        if (!f.seen) {
            t.phase = TouchPhase::Began;
            f.seen = true;
        } else {
            t.deltaPosition = f.position - f.framePosition;
            if (f.canceled) {
                t.phase = TouchPhase::Canceled;
            } else if (!f.down) {
                t.phase = TouchPhase::Ended;
            } else {
                t.phase = f.position == f.framePosition ? TouchPhase::Stationary : TouchPhase::Moved;
            }
        }
        f.framePosition = f.position;
        touches_.push_back(t);
    }
    // Ended and canceled fingers have now been shown once.
    std::erase_if(fingers_, [this](const Finger& f) {
        // The flags alone are not enough. A finger that went down and up between two frames was
        // just shown as Began, so it must stay for one more frame to be shown as Ended.
        if (f.down && !f.canceled) return false;
        for (const Touch& t : touches_) {
            if (t.fingerId == f.id &&
                (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)) {
                return true;
            }
        }
        return false;
    });
}

void InputState::BeginFrame(long long frame, float dt) {
    // Has to happen before held_ is rebuilt, as KeyDown and KeyUp compare the two arrays.
    previous_ = held_;
    for (size_t i = 0; i < kKeys; ++i) {
        // A tap that began and ended between two frames still reads as one frame held.
        held_[i] = pending_[i] || (pressedSinceFrame_[i] && !previous_[i]);
    }
    pressedSinceFrame_.fill(false);
    scrollFrame_ = scrollPending_;
    scrollPending_ = {};
    if (mouseSeen_) {
        // The first position the pointer reports is no movement.
        mouseDelta_ = mouseShown_ ? Vector2{mousePending_.x - mouse_.x, mousePending_.y - mouse_.y}
                                  : Vector2{};
        mouse_ = mousePending_;
        mouseShown_ = true;
    }
    SnapshotTouches();
    // Runs after the keys, mouse and touches are updated, because the axes are handed this state
    // to read.
    axes_.Update(*this, dt);
    snapshotFrame_ = frame;
}

bool InputState::AnyKey() const {
    // Mouse and joystick buttons lie in the same array and count as keys here.
    for (size_t i = 1; i < kKeys; ++i) {
        if (held_[i]) return true;
    }
    return false;
}

bool InputState::AnyKeyDown() const {
    for (size_t i = 1; i < kKeys; ++i) {
        // A new press counts even while other keys stay held.
        if (held_[i] && !previous_[i]) return true;
    }
    return false;
}

void InputState::ReportOnce(const std::string& key, const std::string& message) {
    // Only `key` decides: a later message under the same key is dropped even if its text differs.
    if (reported_.insert(key).second) Debug::LogError(message);
}

}  // namespace engine
