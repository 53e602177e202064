#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Engine;

// The engine's record of what is held and what changed this frame. Sources (the SDL backend, a
// scripted source, a replay) call the Set* functions between frames; at the start of each frame
// the engine takes a snapshot so "Down" and "Up" hold for exactly one frame.
class InputState {
public:
    // The current engine's state, created (and joined to the frame) on first use.
    static InputState& Of(Engine& engine);
    static InputState& Current();

    void SetKey(KeyCode key, bool down);
    void SetMouseButton(int button, bool down);
    void SetMousePosition(Vector3 position);
    void AddScroll(Vector2 delta);
    // Releases every key and button (the window lost focus).
    void ReleaseAll();

    bool Key(KeyCode key) const { return held_[Index(key)]; }
    bool KeyDown(KeyCode key) const { return held_[Index(key)] && !previous_[Index(key)]; }
    bool KeyUp(KeyCode key) const { return !held_[Index(key)] && previous_[Index(key)]; }
    bool AnyKey() const;
    bool AnyKeyDown() const;
    Vector3 mousePosition() const { return mouse_; }
    Vector2 scrollDelta() const { return scrollFrame_; }

    // Called at the start of each frame.
    void BeginFrame();

private:
    static size_t Index(KeyCode k) { return static_cast<size_t>(k); }
    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

    std::array<bool, kKeys> pending_{};   // as the sources set it
    std::array<bool, kKeys> held_{};      // this frame
    std::array<bool, kKeys> previous_{};  // the frame before
    std::array<bool, kKeys> pressedSinceFrame_{};  // a press and release between two frames
    Vector3 mouse_;
    Vector2 scrollPending_;
    Vector2 scrollFrame_;
};

}  // namespace engine
