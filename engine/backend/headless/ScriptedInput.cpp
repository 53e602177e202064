/*
 * Holds a list of input events sorted by frame and feeds them to the engine as their frames come
 * up. The helper calls and Load all go through Add, and a system at the start of each frame runs
 * Dispatch, which moves next_ through the list. Pad events carry the script's own numbers until
 * Dispatch swaps them for device ids, using a map filled when a pad is plugged in.
 */
#include "engine/backend/headless/ScriptedInput.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/GamepadRegistry.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputRecording.h"

namespace engine {

ScriptedInput::ScriptedInput(Engine& engine) : engine_(engine) {
    InputFeed::Of(engine);
    GamepadRegistry::Of(engine);
    // Before the pads' and the keys' snapshots of the frame.
    system_ =
        engine.AddSystem(FramePhase::FrameStart, FrameOrder::ScriptedInput, [this] { Dispatch(); });
}

// The system's callback holds this object's pointer, so it must be removed here, while the engine
// still exists.
ScriptedInput::~ScriptedInput() { engine_.RemoveSystem(system_); }

// The search starts at next_, so a late event lands among those still waiting, not among those
// already sent. With frames 5, 5 and 8 waiting, a new event for 5 goes just before 8, and one for
// frame 2 goes to the front.
ScriptedInput& ScriptedInput::Add(long long frame, InputEvent event) {
    // After every event already scheduled for the same frame.
    auto at = std::upper_bound(events_.begin() + static_cast<std::ptrdiff_t>(next_), events_.end(), frame,
                               [](long long f, const Scheduled& s) { return f < s.frame; });
    events_.insert(at, Scheduled{frame, std::move(event)});
    return *this;
}

void ScriptedInput::Dispatch() {
    const long long now = engine_.time().frameCount;
    InputFeed& feed = InputFeed::Of(engine_);
    // At frame 10 the events for 8 and 10 go out and one for 12 waits. Testing for equality
    // instead would let a late event block everything behind it.
    while (next_ < events_.size() && events_[next_].frame <= now) {
        // The event is copied and next_ moves on at once, so each early continue below still makes
        // progress.
        InputEvent e = events_[next_++].event;
        using T = InputEvent::Type;
        bool padEvent = e.type == T::PadAdded || e.type == T::PadRemoved || e.type == T::PadButton ||
                        e.type == T::PadAxis;
        if (!padEvent) {
            feed.Deliver(std::move(e));
            continue;
        }
        // Saved now because the event is later moved from, or has its index replaced by the device
        // id.
        const int scriptPad = e.index;
        if (e.type == T::PadAdded) {
            auto it = deviceOfPad_.find(scriptPad);
            // A pad that is known but unplugged passes this test and is delivered again.
            if (it != deviceOfPad_.end() && GamepadRegistry::Of(engine_).IsPlugged(it->second)) {
                continue;  // already plugged in: one pad, one report
            }
            // The name depends only on the script number, so pad 2 reports "scripted-2" each time
            // it is plugged in.
            if (e.product.empty()) e.product = "scripted-" + std::to_string(scriptPad);
            deviceOfPad_[scriptPad] = feed.Deliver(std::move(e));
            continue;
        }
        auto it = deviceOfPad_.find(scriptPad);
        if (it == deviceOfPad_.end()) continue;  // never plugged: nothing to move
        // Removals take this path too, and the map entry stays, so the number still leads to its
        // device after unplugging.
        e.index = it->second;
        feed.Deliver(std::move(e));
    }
}

void ScriptedInput::Load(const InputRecording& recording) {
    for (const RecordedInput& r : recording.events) {
        Add(r.frame, r.event);
        // Keeps new numbers clear of recorded ones: a recording that adds pads 1 and 4 to a fresh
        // script leaves nextPad_ at 5.
        if (r.event.type == InputEvent::Type::PadAdded) nextPad_ = std::max(nextPad_, r.event.index + 1);
    }
}

// Scheduling a plug is not enough to get a device here; Dispatch must have delivered it first.
Gamepad ScriptedInput::pad(int pad) const {
    auto it = deviceOfPad_.find(pad);
    return it == deviceOfPad_.end() ? Gamepad() : GamepadRegistry::Of(engine_).Find(it->second);
}

ScriptedInput& ScriptedInput::PressKey(long long f, KeyCode k) { return Add(f, InputEvent::KeyChange(k, true)); }
ScriptedInput& ScriptedInput::ReleaseKey(long long f, KeyCode k) { return Add(f, InputEvent::KeyChange(k, false)); }
// TapKey(10, k, 3) releases at frame 13. A negative hold counts as 0, which puts both events in
// one frame, with the press first because Add keeps the order of calls.
ScriptedInput& ScriptedInput::TapKey(long long f, KeyCode k, int held) {
    PressKey(f, k);
    return ReleaseKey(f + std::max(0, held), k);
}
ScriptedInput& ScriptedInput::MoveMouse(long long f, Vector2 p) { return Add(f, InputEvent::MouseMoveTo(p)); }
ScriptedInput& ScriptedInput::PressMouseButton(long long f, int b) {
    return Add(f, InputEvent::MouseButtonChange(b, true));
}
ScriptedInput& ScriptedInput::ReleaseMouseButton(long long f, int b) {
    return Add(f, InputEvent::MouseButtonChange(b, false));
}
ScriptedInput& ScriptedInput::Scroll(long long f, Vector2 d) { return Add(f, InputEvent::ScrollBy(d)); }
ScriptedInput& ScriptedInput::LoseFocus(long long f) { return Add(f, InputEvent::FocusChange(false)); }
ScriptedInput& ScriptedInput::GainFocus(long long f) { return Add(f, InputEvent::FocusChange(true)); }
ScriptedInput& ScriptedInput::TouchDown(long long f, int finger, Vector2 p) {
    return Add(f, InputEvent::Touch(InputEvent::Type::TouchDown, finger, p));
}
ScriptedInput& ScriptedInput::TouchMove(long long f, int finger, Vector2 p) {
    return Add(f, InputEvent::Touch(InputEvent::Type::TouchMove, finger, p));
}
ScriptedInput& ScriptedInput::TouchUp(long long f, int finger, Vector2 p) {
    return Add(f, InputEvent::Touch(InputEvent::Type::TouchUp, finger, p));
}

// The number is reserved right away, so later calls can script the pad before its plug frame
// arrives.
int ScriptedInput::PlugPad(long long f, const std::string& name) {
    int pad = nextPad_++;
    PlugPad(f, pad, name);
    return pad;
}
ScriptedInput& ScriptedInput::PlugPad(long long f, int pad, const std::string& name) {
    nextPad_ = std::max(nextPad_, pad + 1);
    return Add(f, InputEvent::PadAdd(name, {}, pad));
}
ScriptedInput& ScriptedInput::UnplugPad(long long f, int pad) { return Add(f, InputEvent::PadRemove(pad)); }
ScriptedInput& ScriptedInput::PressButton(long long f, int pad, GamepadButton b) {
    return Add(f, InputEvent::PadButtonChange(pad, b, true));
}
ScriptedInput& ScriptedInput::ReleaseButton(long long f, int pad, GamepadButton b) {
    return Add(f, InputEvent::PadButtonChange(pad, b, false));
}
// A stick is two axis events for the same frame, so a single Dispatch delivers both.
ScriptedInput& ScriptedInput::MoveStick(long long f, int pad, Vector2 v) {
    SetAxis(f, pad, GamepadAxis::LeftStickX, v.x);
    return SetAxis(f, pad, GamepadAxis::LeftStickY, v.y);
}
ScriptedInput& ScriptedInput::MoveRightStick(long long f, int pad, Vector2 v) {
    SetAxis(f, pad, GamepadAxis::RightStickX, v.x);
    return SetAxis(f, pad, GamepadAxis::RightStickY, v.y);
}
ScriptedInput& ScriptedInput::SetAxis(long long f, int pad, GamepadAxis a, float v) {
    return Add(f, InputEvent::PadAxisChange(pad, a, v));
}
// All four buttons are sent each time, so a new direction also releases the old one. Going from
// (1, 0) to (0, -1) releases DpadRight and presses DpadDown; (1, 1) holds two buttons, and (0, 0)
// releases all four.
ScriptedInput& ScriptedInput::SetDpad(long long f, int pad, Vector2 d) {
    Add(f, InputEvent::PadButtonChange(pad, GamepadButton::DpadLeft, d.x < 0));
    Add(f, InputEvent::PadButtonChange(pad, GamepadButton::DpadRight, d.x > 0));
    Add(f, InputEvent::PadButtonChange(pad, GamepadButton::DpadDown, d.y < 0));
    return Add(f, InputEvent::PadButtonChange(pad, GamepadButton::DpadUp, d.y > 0));
}

}  // namespace engine

