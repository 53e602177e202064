/*
 * Turns calls from code into input events and remembers what it last sent, in held_ for keys and
 * padState_ for the pad, so that only differences reach the feed. A tap is an ordinary press that
 * is also put on a list, which ReleaseTaps empties at the start of a frame. The constructor
 * registers that step and a focus observer with the engine, and both hold a pointer to this object
 * until the destructor takes them off.
 */
#include "engine/input/BotInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/GamepadRegistry.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputFeed.h"

namespace engine {

namespace {

float Clamped(GamepadAxis axis, float value) {
    // Checked first because clamp would let NaN through.
    if (!std::isfinite(value)) return 0.0f;
    bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    // Triggers run from 0 to 1 and other axes from -1 to 1: -0.5 becomes 0 on a trigger and stays
    // -0.5 on a stick.
    return std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
}

}  // namespace

BotInput::BotInput(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {
    InputFeed::Of(engine);
    GamepadRegistry::Of(engine);
    // After this frame's snapshots: a tap is then seen in exactly one frame.
    system_ =
        engine.AddSystem(FramePhase::FrameStart, FrameOrder::BotInput, [this] { ReleaseTaps(); });
    // Losing the focus releases every key and pad: so does the bot, to press again afterwards.
    observer_ = InputFeed::Of(engine).AddObserver([this](long long, const InputEvent& e) {
        // Only a loss of focus gets past this line. The bot's records are cleared without sending
        // releases, and the pad stays plugged in.
        if (e.type != InputEvent::Type::Focus || e.down) return;
        held_.clear();
        tappedKeys_.clear();
        tappedButtons_.clear();
        padState_ = {};
    });
}

BotInput::~BotInput() {
    // The callbacks go first, since they use this object. ReleaseAll has to come before UnplugPad,
    // because buttons and axes can only be changed while the pad is plugged in.
    engine_.RemoveSystem(system_);
    InputFeed::Of(engine_).RemoveObserver(observer_);
    ReleaseAll();
    UnplugPad();
}

// ---------------------------------------------------------------- keys

void BotInput::SetKey(KeyCode key, bool down) {
    if (key <= KeyCode::None || key >= KeyCode::Count) return;
    // Repeating the current state sends nothing.
    if (down == IsHolding(key)) return;
    if (down) {
        held_.push_back(key);
    } else {
        std::erase(held_, key);
        // Also cancels a pending tap, so a key released and then held again within the frame is
        // not let go by ReleaseTaps.
        std::erase(tappedKeys_, key);
    }
    InputFeed::Of(engine_).Deliver(InputEvent::KeyChange(key, down));
}

void BotInput::Hold(KeyCode key) {
    SetKey(key, true);
}
void BotInput::Release(KeyCode key) {
    SetKey(key, false);
}

void BotInput::Tap(KeyCode key) {
    // A key that is already held stays held; queueing it would end the hold at the next frame
    // start.
    if (IsHolding(key)) return;
    SetKey(key, true);
    tappedKeys_.push_back(key);
}

bool BotInput::IsHolding(KeyCode key) const {
    return std::find(held_.begin(), held_.end(), key) != held_.end();
}

void BotInput::ReleaseAll() {
    // Walks a copy because SetKey erases from held_.
    for (KeyCode k : std::vector<KeyCode>(held_)) SetKey(k, false);
    if (!padPlugged_) return;
    for (int b = 0; b < kGamepadButtons; ++b) SetButton(static_cast<GamepadButton>(b), false);
    for (int a = 0; a < kGamepadAxes; ++a) SetAxis(static_cast<GamepadAxis>(a), 0.0f);
}

void BotInput::ReleaseTaps() {
    std::vector<KeyCode> keys;
    // Swapped out first because SetKey erases from tappedKeys_ during the loop.
    keys.swap(tappedKeys_);
    for (KeyCode k : keys) SetKey(k, false);
    std::vector<GamepadButton> buttons;
    buttons.swap(tappedButtons_);
    if (!padPlugged_) return;
    for (GamepadButton b : buttons) SetButton(b, false);
}

// ---------------------------------------------------------------- the pad

Gamepad BotInput::PlugPad() {
    if (!padPlugged_) {
        // The product key brings the same device (and its id) back after an unplug.
        device_ = InputFeed::Of(engine_).Deliver(InputEvent::PadAdd(name_, "bot:" + name_));
        padPlugged_ = true;
        // The pad comes back at rest, whatever was pressed before it was unplugged.
        padState_ = {};
        warnedNoPad_ = false;
    }
    return pad();
}

void BotInput::UnplugPad() {
    if (!padPlugged_) return;
    // No releases are sent for pressed buttons, only the removal. device_ keeps its id, so pad()
    // still looks it up afterwards.
    padPlugged_ = false;
    padState_ = {};
    tappedButtons_.clear();
    InputFeed::Of(engine_).Deliver(InputEvent::PadRemove(device_));
}

Gamepad BotInput::pad() const {
    return device_ ? GamepadRegistry::Of(engine_).Find(device_) : Gamepad();
}

bool BotInput::NeedPad(const char* what) {
    if (padPlugged_) return true;
    // Warns once per unplugged spell; PlugPad arms the warning again.
    if (!warnedNoPad_) {
        warnedNoPad_ = true;
        Debug::LogWarning(name_ + ": " + what + " needs the bot's pad plugged in first");
    }
    return false;
}

void BotInput::SetAxis(GamepadAxis axis, float value) {
    if (axis == GamepadAxis::Count || !NeedPad("moving a stick")) return;
    value = Clamped(axis, value);
    float& sent = padState_.axes[static_cast<size_t>(axis)];
    // Compared after clamping: 1.5 followed by 2.0 on a stick sends a single event with value 1.
    if (sent == value) return;
    sent = value;
    InputFeed::Of(engine_).Deliver(InputEvent::PadAxisChange(device_, axis, value));
}

// The axes are sent separately, so going from rest to (1, 0) produces one event, for X.
void BotInput::SetStick(Vector2 v) {
    SetAxis(GamepadAxis::LeftStickX, v.x);
    SetAxis(GamepadAxis::LeftStickY, v.y);
}

void BotInput::SetRightStick(Vector2 v) {
    SetAxis(GamepadAxis::RightStickX, v.x);
    SetAxis(GamepadAxis::RightStickY, v.y);
}

void BotInput::SetButton(GamepadButton button, bool down) {
    if (button == GamepadButton::Count || !NeedPad("pressing a button")) return;
    auto i = static_cast<size_t>(button);
    if (padState_.buttons[i] == down) return;
    padState_.buttons[i] = down;
    // Drops a pending tap as well, so a later Press is not cut short.
    if (!down) std::erase(tappedButtons_, button);
    InputFeed::Of(engine_).Deliver(InputEvent::PadButtonChange(device_, button, down));
}

void BotInput::Press(GamepadButton button) {
    SetButton(button, true);
}
void BotInput::Release(GamepadButton button) {
    SetButton(button, false);
}

void BotInput::Tap(GamepadButton button) {
    // Checked here as well as in SetButton so that nothing is queued for release without a pad.
    if (button == GamepadButton::Count || !NeedPad("pressing a button")) return;
    if (padState_.buttons[static_cast<size_t>(button)]) return;
    SetButton(button, true);
    tappedButtons_.push_back(button);
}

// Only the signs count, and directions not pointed at are released: (0.2, 0) holds right alone,
// (0, 0) lets go of the whole d-pad.
void BotInput::SetDpad(Vector2 d) {
    SetButton(GamepadButton::DpadLeft, d.x < 0);
    SetButton(GamepadButton::DpadRight, d.x > 0);
    SetButton(GamepadButton::DpadDown, d.y < 0);
    SetButton(GamepadButton::DpadUp, d.y > 0);
}

}  // namespace engine
