/*
 * Moves a scroll view while the vertical axis is held past 0.6 either way, at a speed independent
 * of the frame rate.
 */
#include "game/input/GamepadScroller.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"

void GamepadScroller::ResetScroller() {
    if (target) target->set_verticalNormalizedPosition(1.0f);
}

void GamepadScroller::Update() {
    if (!target) return;
    const float axis = engine::Input::GetAxis("Vertical");
    float v = target->verticalNormalizedPosition();
    // At the default speed of 0.1, a full pass takes ten seconds.
    if (axis > 0.6f) v += scrollSpeed * engine::Time::deltaTime();
    if (axis < -0.6f) v -= scrollSpeed * engine::Time::deltaTime();
    target->set_verticalNormalizedPosition(std::clamp(v, 0.0f, 1.0f));
}
