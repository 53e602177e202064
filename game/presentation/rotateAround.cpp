/*
 * Turns a list of objects in one of two ways. The continuous way adds a small turn to each
 * object's present place and rotation, while the swing takes an absolute angle from the clock
 * through SwingAngle and overwrites the rotation.
 */
#include "game/presentation/rotateAround.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

float rotateAround::SwingAngle(float t, float offsetAngle, float maxAngle) {
    const float m = maxAngle;
    if (!(std::fabs(m) > 0.0f) || !std::isfinite(t)) return offsetAngle;
    float r = std::fmod(t, 2.0f * m);
    // fmod keeps the sign of t, so a negative one is lifted into range: with maxAngle 70, -30
    // becomes 110.
    if (r < 0.0f) r += 2.0f * std::fabs(m);
    // With offsetAngle 20 and maxAngle 70, t = 100 gives 20 + (70 - 30) = 60.
    return offsetAngle + (m - std::fabs(r - m));
}

void rotateAround::LateUpdate() {
    if (rotateContinuously) {
        const engine::Vector3 center = transform()->position();
        const engine::Quaternion turn =
            engine::Quaternion::AngleAxis(speed * engine::Time::deltaTime(), axis);
        for (const auto& go : gO) {
            if (!go) continue;
            engine::Transform* t = go->transform();
            t->SetPositionAndRotation(center + turn * (t->position() - center),
                                      turn * t->rotation());
        }
        return;
    }
    const float angle = SwingAngle(engine::Time::time() * speed, offsetAngle, maxAngle);
    const engine::Quaternion swing = engine::Quaternion::Euler(0.0f, angle, 0.0f);
    for (const auto& go : gO) {
        if (go) go->transform()->set_rotation(swing);
    }
}
