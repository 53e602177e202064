/*
 * Builds the black overlay and animates its opacity. Create wires the parts and hands the group to
 * the fader; StartFading replaces any running fade with a new Fade coroutine, which updates the
 * group once a frame.
 */
#include "game/platform/ScreenFader.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tarnwick::Platform {

namespace {
// Over every canvas of the scenes.
constexpr int kFaderSortingOrder = 30000;
}  // namespace

ScreenFader* ScreenFader::Create(engine::GameObject* parent) {
    engine::RectTransform* root =
        engine::RectTransform::Create("ScreenFader", parent ? parent->transform() : nullptr);
    auto* canvas = root->gameObject()->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kFaderSortingOrder;
    engine::RectTransform* black = engine::RectTransform::Create("Black", root->transform());
    black->Stretch();
    auto* image = black->gameObject()->AddComponent<engine::Image>();
    // Stays fully opaque; only the group's alpha changes, and it starts clear.
    image->color = engine::Color(0, 0, 0, 1);
    auto* group = root->gameObject()->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    group->interactable = false;
    auto* fader = root->gameObject()->AddComponent<ScreenFader>();
    fader->Group = group;
    return fader;
}

float ScreenFader::Opacity() const {
    return Group ? Group->alpha : 0.0f;
}

void ScreenFader::StartFading(bool fadeIn, float time) {
    if (!Group) return;
    // Two running fades would both write alpha. The new one starts from the current value, so
    // turning back at 0.4 causes no jump.
    if (_fade) StopCoroutine(_fade);
    const float from = Group->alpha;
    _fade = StartCoroutine(Fade(from, fadeIn ? 0.0f : 1.0f, time));
}

engine::Routine ScreenFader::Fade(float from, float to, float time) {
    float elapsed = 0.0f;
    // A time of zero or less skips the loop, which avoids the division and applies the end value
    // at once. From 0 to 1 over 0.5 seconds, alpha is 0.25 after 0.125.
    while (Group && elapsed < time) {
        Group->alpha = from + (to - from) * std::clamp(elapsed / time, 0.0f, 1.0f);
        Group->blocksRaycasts = Group->alpha > 0.0f;
        co_await engine::NextFrame{};
        elapsed += engine::Time::unscaledDeltaTime();
    }
    if (!Group) co_return;
    // Sets the exact end value, since the last frame in the loop falls short of it.
    Group->alpha = to;
    Group->blocksRaycasts = to > 0.0f;
}

}  // namespace Tarnwick::Platform
