#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Engine;

// Input that code drives, one source per player: a bot presses, holds and releases keys, moves a
// virtual pad's sticks and presses its buttons. Every change goes into the engine's InputFeed,
// the path SDL's events take, and is seen from the next frame's snapshot; a recorder therefore
// writes a bot's run like any other, and replaying it needs no bot.
//
//   BotInput bot(engine, "Bot 1");
//   bot.Hold(KeyCode::D);            // held from the next frame until released
//   bot.Tap(KeyCode::E);             // down for exactly one frame
//   bot.PlugPad();                   // a virtual pad, listed like a real one
//   bot.SetStick({1, 0});
//   bot.Press(GamepadButton::South); // held until Release
//
// Only changes become events: setting the stick to where it already is sends nothing (when the
// window loses the focus and everything is let go, the bot starts from nothing held). The
// source must not outlive its engine; destroying it releases what it holds and unplugs its pad.
class BotInput {
public:
    explicit BotInput(Engine& engine, std::string name = "Bot");
    ~BotInput();
    BotInput(const BotInput&) = delete;
    BotInput& operator=(const BotInput&) = delete;

    const std::string& name() const { return name_; }

    // ---- keys
    void Hold(KeyCode key);
    void Release(KeyCode key);
    void SetKey(KeyCode key, bool down);
    // Down for the next frame, released in the one after.
    void Tap(KeyCode key);
    bool IsHolding(KeyCode key) const;
    // Releases every key and button and centres the sticks.
    void ReleaseAll();

    // ---- the virtual pad
    // Plugs the bot's pad in (once; again after UnplugPad brings the same device back).
    Gamepad PlugPad();
    void UnplugPad();
    bool padPlugged() const { return padPlugged_; }
    // The bot's pad; a default handle before it was first plugged.
    Gamepad pad() const;
    // Without a plugged pad these log once and do nothing.
    void SetStick(Vector2 leftStick);
    void SetRightStick(Vector2 rightStick);
    void SetAxis(GamepadAxis axis, float value);
    void Press(GamepadButton button);
    void Release(GamepadButton button);
    void SetButton(GamepadButton button, bool down);
    // Down for the next frame, released in the one after.
    void Tap(GamepadButton button);
    // Presses the d-pad buttons that point along `direction` (signs of x and y).
    void SetDpad(Vector2 direction);

private:
    bool NeedPad(const char* what);
    void ReleaseTaps();

    Engine& engine_;
    std::string name_;
    std::vector<KeyCode> held_;
    std::vector<KeyCode> tappedKeys_;
    std::vector<GamepadButton> tappedButtons_;
    GamepadReading padState_;
    int device_ = 0;  // the registry's id for the pad once plugged
    bool padPlugged_ = false;
    bool warnedNoPad_ = false;
    int system_ = 0;
    int observer_ = 0;
};

}  // namespace engine
