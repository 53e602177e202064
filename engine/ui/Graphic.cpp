/*
 * Supplies the rectangle lookup, colour and default hit test shared by drawable elements. A fade
 * stores only its two colours, start time and duration; tint() works out the blend whenever it is
 * asked, so no per-frame update is needed.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Transforms the origin and both unit points once; later points then need only sums of these
// vectors.
LocalToLogical::LocalToLogical(const RectTransform& rt) {
    const Transform* t = rt.transform();
    origin = t->TransformPoint({0, 0, 0});
    ax = t->TransformPoint({1, 0, 0}) - origin;
    ay = t->TransformPoint({0, 1, 0}) - origin;
}

RectTransform* Graphic::rectTransform() const {
    if (!rect_) rect_ = GetComponent<RectTransform>();
    return rect_;
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale,
                             bool useAlpha) {
    Color now = tint();
    Color to = target;
    // Without useAlpha the present opacity is kept as the target.
    if (!useAlpha) to.a = now.a;
    if (to == tintTo_) return;  // already heading there
    // Starting from the current blend lets a fade interrupt another without a visible jump.
    tintFrom_ = now;
    tintTo_ = to;
    fadeUnscaled_ = ignoreTimeScale;
    fadeStart_ = ignoreTimeScale ? Time::realtimeSinceStartupAsDouble() : Time::timeAsDouble();
    fadeDuration_ = duration;
}

Color Graphic::tint() const {
    // A zero duration applies the target at once and avoids the division below.
    if (fadeDuration_ <= 0.0f) return tintTo_;
    double now = fadeUnscaled_ ? Time::realtimeSinceStartupAsDouble() : Time::timeAsDouble();
    float k = static_cast<float>((now - fadeStart_) / fadeDuration_);
    return k >= 1.0f ? tintTo_ : Color::Lerp(tintFrom_, tintTo_, k);
}

Color Graphic::FinalColor(const UIDrawContext& ctx) const {
    Color c = color * tint();
    c.a *= ctx.alpha;
    return c;
}

bool Graphic::HitTest(Vector2 logical) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsLogicalPoint(logical);
}

}  // namespace engine
