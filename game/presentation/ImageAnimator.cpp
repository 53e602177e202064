/*
 * Runs one endless coroutine per enabling, which applies a step and then waits. Enabling resets
 * both indices and disabling stops the coroutine, so no step runs in between.
 */
#include "game/presentation/ImageAnimator.h"

#include "engine/ui/Image.h"
#include "game/core/ColorManager.h"

namespace {

// The index wrapped into a list of `size` (size > 0).
int Wrapped(int index, std::size_t size) {
    const int n = static_cast<int>(size);
    // Adding n before the second remainder brings negatives into range: for size 3, -1 gives 2 and
    // 5 gives 2.
    return ((index % n) + n) % n;
}

}  // namespace

void ImageAnimator::OnEnable() {
    // Stopping first ensures that two loops never advance the same indices.
    StopAllCoroutines();
    currentSpriteIndex = 0;
    currentColorIndex = 0;
    if (!image) image = GetComponent<engine::Image>();
    StartCoroutine(Animate());
}

void ImageAnimator::OnDisable() {
    StopAllCoroutines();
}

void ImageAnimator::Step() {
    if (!image) return;
    if (UseSprites && !Sprites.empty()) {
        currentSpriteIndex = Wrapped(currentSpriteIndex, Sprites.size());
        image->sprite = Sprites[currentSpriteIndex];
        currentSpriteIndex = (currentSpriteIndex + 1) % static_cast<int>(Sprites.size());
    }
    if (UseColors && !Colors.empty()) {
        currentColorIndex = Wrapped(currentColorIndex, Colors.size());
        image->color = Colors[currentColorIndex];
        ++currentColorIndex;
    }
    if (UseColorTypes && !ColorTypes.empty()) {
        // With 3 colours and 2 colour types both on, the first step reads colour 0 and type 1, the
        // next colour 2 and type 1.
        currentColorIndex = Wrapped(currentColorIndex, ColorTypes.size());
        image->color = ColorManager::ColorTypeToColor(ColorTypes[currentColorIndex]);
        ++currentColorIndex;
    }
}

engine::Routine ImageAnimator::Animate() {
    while (true) {
        // Stepping before the wait shows the first element without an initial delay.
        Step();
        co_await engine::WaitForSecondsRealtime{AnimationWaitTime};
    }
}
