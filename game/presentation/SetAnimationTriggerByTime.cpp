/*
 * Schedules the trigger on enabling; the animator is checked when the delay ends.
 */
#include "game/presentation/SetAnimationTriggerByTime.h"

#include "engine/render/Animator.h"

void SetAnimationTriggerByTime::OnEnable() {
    Invoke(
        [this] {
            if (TargetAnimator) TargetAnimator->SetTrigger(AnimationTriggerName);
        },
        ActivateAfter);
}
