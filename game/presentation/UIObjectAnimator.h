#pragma once

#include "engine/core/Component.h"

// Makes an element pulse in size and swing in rotation, by game time since start: the scale
// rises from its start to start + ScaleFactor and back (ScaleSpeed: half-pulses a second); the
// rotation about the axis facing the viewer swings between -RotateAngle/2 and +RotateAngle/2 at
// RotateSpeed degrees a second. A swing with no range (RotateAngle 0) stays still.
class UIObjectAnimator : public engine::Behaviour {
public:
    bool DoScalePingPong = false;
    float ScaleFactor = 0.0f;
    float ScaleSpeed = 0.0f;
    bool DoRotatePingPong = false;
    float RotateAngle = 0.0f;
    float RotateSpeed = 0.0f;

    // The triangle wave between 0 and `length` (period 2 x length); 0 when length is 0.
    static float PingPong(float t, float length);

    void Start() override;
    void Update() override;

private:
    float StartScale = 1.0f;
};
