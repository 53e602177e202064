/*
 * Moves the target's scroll position by elapsed time, so the pace doesn't depend on the frame
 * rate.
 */
#include "game/input/AutomaticScroller.h"

#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"

void AutomaticScroller::Update() {
    if (!target) return;
    float v = target->verticalNormalizedPosition() - 0.01f * engine::Time::deltaTime();
    if (v <= 0.0f) v = 1.0f;
    target->set_verticalNormalizedPosition(v);
}
