#pragma once

namespace engine {

// Points in a frame where engine systems (physics, input, drawing, audio) hook in.
enum class FramePhase {
    FrameStart,   // after the host pumped its events, before any game code
    PhysicsStep,  // once per fixed step, after every FixedUpdate
    Render,       // after LateUpdate: draw the frame
    FrameEnd,     // after end-of-frame routines, destroys and scene loads
};

// Where each engine system runs inside its phase: lower first, equal ones in the order they
// joined. Every system of the engine has its place here, so the order of a frame reads in one
// table; a new system gets a name here rather than a number at its call site.
enum class FrameOrder : int {
    // FramePhase::FrameStart
    ScriptedInput = -1000,  // scripted and replayed events go out before any snapshot
    Gamepads = -110,        // pads: hot-plug reports, then their button snapshots
    InputState = -100,      // keys, mouse and touches: "Down" and "Up" last this one frame
    InputActions = -90,     // action sets read the snapshots
    TouchJoystick = -80,    // touch sticks read their pointers
    AudioMixer = -50,       // the mixer's clock follows real time
    BotInput = 100,         // bots release last frame's taps after the snapshots saw them
    // FramePhase::PhysicsStep
    Physics = 0,  // the physics step, then its trigger and collision reports
    // FramePhase::Render
    Render = 0,  // sprites, particles and canvases into the draw list
    // FramePhase::FrameEnd
    Cursor = 900,          // the window's cursor follows the input state
    InputRecorder = 1000,  // a recording is flushed last, with the whole frame's events
};

}  // namespace engine
