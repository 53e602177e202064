#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

// An on-screen stick: a press near its centre grabs it, dragging moves the knob, and the offset
// from the centre is the direction (x right, y up, length at most 1). It reads the mouse and the
// touches by itself at the start of every frame, right after the input snapshot, so every reader
// in a frame sees the same direction; a UI widget can instead feed it Press, Drag and Release
// (with readPointers off) and draw the knob at knobPosition(). Positions are in window pixels
// with the origin at the bottom left.
class TouchJoystick : public Behaviour {
public:
    static constexpr int kMousePointer = -1;

    Vector2 centre{160.0f, 160.0f};
    float radius = 80.0f;             // knob travel for a full push
    float activationRadius = 160.0f;  // presses farther from the centre are not taken; 0: anywhere
    bool floating = false;            // the centre jumps to where a press begins
    float deadZone = 0.0f;            // shorter directions read zero
    bool readPointers = true;

    // Pointer events; Press is ignored (false) while another pointer holds the stick or when it
    // lands outside the activation radius.
    bool Press(Vector2 position, int pointerId = kMousePointer);
    void Drag(Vector2 position, int pointerId = kMousePointer);
    void Release(int pointerId = kMousePointer);

    Vector2 Direction() const;
    float Magnitude() const { return Direction().magnitude(); }
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    bool pressed() const { return held_; }
    int pointerId() const { return pointer_; }
    // Where the stick is centred now (a floating stick moves it) and where its knob sits.
    Vector2 pressCentre() const { return held_ ? pressCentre_ : centre; }
    Vector2 knobPosition() const { return pressCentre() + Direction() * radius; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void ReadPointers();

    bool held_ = false;
    int pointer_ = kMousePointer;
    Vector2 pressCentre_;
    Vector2 position_;
    int system_ = 0;
};

}  // namespace engine
