#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// Fires an animation trigger ActivateAfter seconds (game time) after each enabling.
class SetAnimationTriggerByTime : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> TargetAnimator;
    std::string AnimationTriggerName = "Start";
    float ActivateAfter = 1.0f;

    void OnEnable() override;
};
