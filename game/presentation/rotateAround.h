#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

// Turns its objects after every frame's updates: continuously around this object's position
// about `axis` at `speed` degrees a second, or swinging about the vertical axis between
// offsetAngle and offsetAngle + maxAngle (a full swing in 2 x maxAngle / speed seconds). A swing
// with no range (maxAngle 0) stays at offsetAngle.
class rotateAround : public engine::Behaviour {
public:
    bool rotateContinuously = true;
    float speed = 100.0f;
    engine::Vector3 axis{0.0f, 0.0f, -1.0f};
    std::vector<engine::Ref<engine::GameObject>> gO;
    float offsetAngle = 20.0f;
    float maxAngle = 70.0f;

    // The swing's angle at `t` (game time x speed), in degrees.
    static float SwingAngle(float t, float offsetAngle, float maxAngle);

    void LateUpdate() override;
};
