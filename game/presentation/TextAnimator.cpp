/*
 * One endless coroutine steps the label while the component is enabled; stopping the old one
 * before each start keeps two from running together.
 */
#include "game/presentation/TextAnimator.h"

#include "engine/ui/Text.h"

void TextAnimator::OnEnable() {
    StopAllCoroutines();
    currentTextIndex = 0;
    if (!text) text = GetComponent<engine::Text>();
    StartCoroutine(Animate());
}

void TextAnimator::OnDisable() {
    StopAllCoroutines();
}

engine::Routine TextAnimator::Animate() {
    while (true) {
        if (text && !Strings.empty()) {
            // Strings may have shrunk during the wait: index 3 with two strings left restarts at
            // 0.
            if (currentTextIndex >= static_cast<int>(Strings.size())) currentTextIndex = 0;
            text->set_text(Strings[currentTextIndex]);
            currentTextIndex = (currentTextIndex + 1) % static_cast<int>(Strings.size());
        }
        // Waiting even with nothing to show keeps the loop from spinning without end.
        co_await engine::WaitForSeconds{AnimationWaitTime};
    }
}
