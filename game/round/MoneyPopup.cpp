/*
 * Shows one payment: the amount goes into the labels, then two coroutines run side by side, Move
 * easing the object towards its end anchor and Fade lowering the canvas group's alpha. Start swaps
 * in the versus anchors when the saved mode is versus.
 */
#include "game/round/MoneyPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/SaveFileManager.h"

namespace {
constexpr int kVersusMode = 2;
}  // namespace

void MoneyPopup::Start() {
    // Each anchor is swapped on its own, so one without a versus counterpart keeps its normal
    // target.
    if (SaveFileManager::GetIntAtIndex(SAVECONSTS::PRESET_MODE) == kVersusMode) {
        if (startPositionTargetVersus) startPositionTarget = startPositionTargetVersus;
        if (endPositionTargetVersus) endPositionTarget = endPositionTargetVersus;
    }
}

void MoneyPopup::StartMoneyPopupAnimation(int money) {
    // An earlier popup's Move and Fade would otherwise run beside the new pair and pull on the
    // same object and alpha.
    StopAllCoroutines();
    for (auto& t : texts) {
        if (t) t->set_text("+" + std::to_string(money));
    }
    // A popup on an inactive object cannot run its routines: the amount is set, nothing moves.
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(Move());
    StartCoroutine(Fade());
}

engine::Routine MoneyPopup::Move() {
    if (!moveableObject || !startPositionTarget || !endPositionTarget) co_return;
    moveableObject->set_position(startPositionTarget->position());
    while (moveableObject && endPositionTarget) {
        co_await engine::EndOfFrame{};
        // The references may have gone during the wait, so they are tested again before use.
        if (!moveableObject || !endPositionTarget) co_return;
        const engine::Vector3 end = endPositionTarget->position();
        const engine::Vector3 now = moveableObject->position();
        if ((end - now).sqrMagnitude() < 1e-10f) co_return;
        // Covers a share of the remaining gap, 4% in a frame of 0.02 s, so the slide slows as it
        // nears the end.
        moveableObject->set_position(now + (end - now) * (2.0f * engine::Time::deltaTime()));
    }
}

engine::Routine MoneyPopup::Fade() {
    if (!canvasGroup) co_return;
    // A hundred steps of one hundredth; each short wait lasts at least a frame.
    canvasGroup->alpha = 1.0f;
    while (canvasGroup && canvasGroup->alpha > 0.0f) {
        canvasGroup->alpha -= 0.01f;
        co_await engine::WaitForSeconds{0.01f};
    }
    // Repeated steps of 0.01 need not land exactly on zero.
    if (canvasGroup) canvasGroup->alpha = 0.0f;
}
