/*
 * Swells a transform and shrinks it back over timed waits.
 */
#include "game/shopfloor/PopUpAnimation.h"

using namespace engine;

Routine PopUpAnimation(Ref<Transform> target) {
    const Vector3 step(0.02f, 0.02f, 0.02f);
    for (int i = 0; i < 10; ++i) {
        // Checked after every wait, since the target may vanish while the routine is suspended.
        if (!target) co_return;
        target->set_localScale(target->localScale() + step);
        co_await WaitForSeconds{0.01f};
    }
    for (int i = 0; i < 10; ++i) {
        if (!target) co_return;
        target->set_localScale(target->localScale() - step);
        co_await WaitForSeconds{0.01f};
    }
    // Repeated float additions need not cancel out exactly.
    if (target) target->set_localScale(Vector3::one());
}
