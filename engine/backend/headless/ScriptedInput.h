#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Engine;
struct InputRecording;

// Input from a script: keys, mouse, touches and pads that change at given frames. An event
// "at frame N" is seen by game code in frame N (Time.frameCount == N; the first frame is 1):
// the source hands it to the InputFeed at the start of that frame, before the snapshot. Events
// for frames already past go out at the next frame. Tests and bots build scripts with the calls
// below; a replay loads a recording.
//
//   ScriptedInput in(engine);
//   in.PressKey(1, KeyCode::D).ReleaseKey(30, KeyCode::D);
//   int pad = in.PlugPad(10);
//   in.MoveStick(12, pad, {1, 0}).PressButton(20, pad, GamepadButton::South);
//   in.UnplugPad(40, pad);
class ScriptedInput {
public:
    explicit ScriptedInput(Engine& engine);
    ~ScriptedInput();
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    ScriptedInput& PressKey(long long frame, KeyCode key);
    ScriptedInput& ReleaseKey(long long frame, KeyCode key);
    // Pressed at `frame`, released `heldFrames` frames later.
    ScriptedInput& TapKey(long long frame, KeyCode key, int heldFrames = 1);
    ScriptedInput& MoveMouse(long long frame, Vector2 position);
    ScriptedInput& PressMouseButton(long long frame, int button);
    ScriptedInput& ReleaseMouseButton(long long frame, int button);
    ScriptedInput& Scroll(long long frame, Vector2 delta);
    ScriptedInput& LoseFocus(long long frame);
    ScriptedInput& GainFocus(long long frame);
    ScriptedInput& TouchDown(long long frame, int finger, Vector2 position);
    ScriptedInput& TouchMove(long long frame, int finger, Vector2 position);
    ScriptedInput& TouchUp(long long frame, int finger, Vector2 position);

    // Pads are numbered by the script (1, 2, ...). PlugPad plugs a new one and returns its
    // number; plugging a number again after unplugging it brings the same device back.
    int PlugPad(long long frame, const std::string& name = "Scripted Pad");
    ScriptedInput& PlugPad(long long frame, int pad, const std::string& name = "Scripted Pad");
    ScriptedInput& UnplugPad(long long frame, int pad);
    ScriptedInput& PressButton(long long frame, int pad, GamepadButton button);
    ScriptedInput& ReleaseButton(long long frame, int pad, GamepadButton button);
    ScriptedInput& MoveStick(long long frame, int pad, Vector2 leftStick);
    ScriptedInput& MoveRightStick(long long frame, int pad, Vector2 rightStick);
    ScriptedInput& SetAxis(long long frame, int pad, GamepadAxis axis, float value);
    // Presses the d-pad buttons that point along `direction` (signs of x and y) and releases
    // the others.
    ScriptedInput& SetDpad(long long frame, int pad, Vector2 direction);

    // Any event; for pad events `index` is the script's pad number.
    ScriptedInput& Add(long long frame, InputEvent event);
    // Every event of a recording (its pad numbers become the script's).
    void Load(const InputRecording& recording);

    // The device behind a script pad once it has been plugged; a default handle before.
    Gamepad pad(int pad) const;
    // True when every event has gone out.
    bool finished() const { return next_ >= events_.size(); }
    long long lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }

private:
    struct Scheduled {
        long long frame;
        InputEvent event;
    };
    void Dispatch();

    Engine& engine_;
    std::vector<Scheduled> events_;  // kept in frame order, stable
    size_t next_ = 0;
    int nextPad_ = 1;
    std::map<int, int> deviceOfPad_;  // script pad number -> registry device id
    int system_ = 0;
};

}  // namespace engine
