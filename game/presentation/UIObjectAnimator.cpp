/*
 * Computes scale and rotation afresh from the game clock every frame, so frame rate causes no
 * drift; Start must record the base scale before Update uses it.
 */
#include "game/presentation/UIObjectAnimator.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

float UIObjectAnimator::PingPong(float t, float length) {
    // Mathf::PingPong divides by the length: no range means no movement.
    if (!(std::fabs(length) > 0.0f) || !std::isfinite(t)) return 0.0f;
    return engine::Mathf::PingPong(t, length);
}

void UIObjectAnimator::Start() {
    StartScale = transform()->localScale().x;
}

void UIObjectAnimator::Update() {
    const float t = engine::Time::time();
    if (DoScalePingPong) {
        const float s = StartScale + ScaleFactor * PingPong(t * ScaleSpeed, 1.0f);
        transform()->set_localScale({s, s, s});
    }
    if (DoRotatePingPong) {
        const float q = PingPong(t * RotateSpeed, RotateAngle);
        // With RotateAngle 30 and RotateSpeed 10, 4 seconds give PingPong(40, 30) = 20, less half
        // of 30, so 5 degrees.
        const float angle = RotateAngle != 0.0f ? q - RotateAngle / 2.0f : 0.0f;
        transform()->set_rotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    }
}
