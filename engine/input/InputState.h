#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputAxes.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Engine;

// Joystick axis numbers for named axes and "joystick n axis k": 0 and 1 the left stick (x right,
// y up), 2 and 3 the right stick, 4 and 5 the triggers, 6 and 7 the d-pad.
inline constexpr int kJoystickAxes = 8;

// The engine's record of what is held and what changed this frame. Sources (the SDL backend, a
// scripted source, a replay) call the Set* functions between frames, normally through the
// InputFeed; at the start of each frame the engine takes a snapshot so "Down" and "Up" hold for
// exactly one frame and every read within a frame agrees.
class InputState {
public:
    // The current engine's state, created (and joined to the frame) on first use.
    static InputState& Of(Engine& engine);
    static InputState& Current();

    // ---- sources
    void SetKey(KeyCode key, bool down);
    void SetMouseButton(int button, bool down);
    void SetMousePosition(Vector3 position);
    void AddScroll(Vector2 delta);
    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId, Vector2 position);
    // Releases every key and button and cancels every touch (the window lost focus).
    void ReleaseAll();
    // Losing focus releases everything; the state remembers whether the window has it.
    void SetFocus(bool focused);
    // The connected pads' readings in list order (the registry calls this at frame start): they
    // become the joystick key codes and joystick axes of this frame.
    void SetJoysticks(const std::vector<const GamepadReading*>& pads);

    // ---- this frame
    bool Key(KeyCode key) const { return Valid(key) && held_[Index(key)]; }
    bool KeyDown(KeyCode key) const {
        return Valid(key) && held_[Index(key)] && !previous_[Index(key)];
    }
    bool KeyUp(KeyCode key) const {
        return Valid(key) && !held_[Index(key)] && previous_[Index(key)];
    }
    bool AnyKey() const;
    bool AnyKeyDown() const;
    Vector3 mousePosition() const { return mouse_; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    Vector2 scrollDelta() const { return scrollFrame_; }
    const std::vector<Touch>& touches() const { return touches_; }
    bool focused() const { return focused_; }
    // Joystick 1 to 8 (place in the pad list), or 0 for the strongest reading of every pad.
    float JoystickAxis(int joystick, int axis) const;
    int joystickCount() const { return joystickCount_; }

    InputAxes& axes() { return axes_; }
    const InputAxes& axes() const { return axes_; }

    // The pointer's visibility; the SDL backend applies it to the window.
    bool cursorVisible() const { return cursorVisible_; }
    void SetCursorVisible(bool v) { cursorVisible_ = v; }

    // The frame whose snapshot was taken last (0 before the first); input given now is seen
    // from frame snapshotFrame() + 1.
    long long snapshotFrame() const { return snapshotFrame_; }

    // Called at the start of each frame: `frame` is the frame number, `dt` its unscaled length.
    void BeginFrame(long long frame, float dt);
    void BeginFrame() { BeginFrame(snapshotFrame_ + 1, 0.0f); }

    // Logs `message` the first time `key` is reported in this engine (unknown axis names, ...).
    void ReportOnce(const std::string& key, const std::string& message);

private:
    static size_t Index(KeyCode k) { return static_cast<size_t>(k); }
    static bool Valid(KeyCode k) { return k > KeyCode::None && k < KeyCode::Count; }
    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

    struct Finger {
        int id;
        Vector2 position;       // latest
        Vector2 framePosition;  // as last seen by a frame
        bool down = true;       // still on the screen
        bool seen = false;      // a frame has shown its Began
        bool canceled = false;
    };
    void SnapshotTouches();

    std::array<bool, kKeys> pending_{};   // as the sources set it
    std::array<bool, kKeys> held_{};      // this frame
    std::array<bool, kKeys> previous_{};  // the frame before
    std::array<bool, kKeys> pressedSinceFrame_{};  // a press and release between two frames
    Vector3 mousePending_;
    Vector3 mouse_;
    Vector2 mouseDelta_;
    bool mouseSeen_ = false;   // a source gave a position
    bool mouseShown_ = false;  // a frame has shown one
    Vector2 scrollPending_;
    Vector2 scrollFrame_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::array<std::array<float, kJoystickAxes>, kJoysticks> joyAxes_{};
    int joystickCount_ = 0;
    bool focused_ = true;
    bool cursorVisible_ = true;
    long long snapshotFrame_ = 0;
    InputAxes axes_;
    std::unordered_set<std::string> reported_;
};

}  // namespace engine
