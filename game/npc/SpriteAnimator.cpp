/*
 * Cycles a sprite renderer through a list of frames in a coroutine. Enabling starts it at the
 * first frame and disabling stops it.
 */
#include "game/npc/SpriteAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

void SpriteAnimator::Awake() {
    if (!SpriteView) SpriteView = GetComponent<SpriteRenderer>();
}

void SpriteAnimator::OnEnable() {
    StartCoroutine(Animate());
}

void SpriteAnimator::OnDisable() {
    StopAllCoroutines();
}

Routine SpriteAnimator::Animate() {
    // Read once per start, so a changed time counts only after the next enabling.
    const float frameTime = TimeBetweenSprites;
    while (DoAnimation) {
        // A copy, so a change of the frames takes effect with the next pass.
        const std::vector<std::shared_ptr<Sprite>> frames = ObjectSprites;
        if (frames.empty()) {
            // Without this wait, an empty list would loop without ever yielding.
            co_await WaitForSeconds{frameTime};
            continue;
        }
        for (const auto& frame : frames) {
            if (SpriteRenderer* view = SpriteView.get()) view->sprite = frame;
            co_await WaitForSeconds{frameTime};
        }
    }
}
