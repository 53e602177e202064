#pragma once

namespace engine {

// Points in a frame where engine systems (physics, input, drawing, audio) hook in.
enum class FramePhase {
    FrameStart,   // after the host pumped its events, before any game code
    PhysicsStep,  // once per fixed step, after every FixedUpdate
    Render,       // after LateUpdate: draw the frame
    FrameEnd,     // after end-of-frame routines, destroys and scene loads
};

}  // namespace engine
