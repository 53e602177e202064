/*
 * Turns pointer positions and directional pushes into one stored number, then places the fill and
 * handle from it. Pointer input passes through FollowPointer and set_normalizedValue, pushes
 * through OnMove; both end in Set, which clamps, stores, redraws and only then raises
 * onValueChanged. Reads clamp again, so limits changed from outside count at once, without a new
 * set.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The limits may come in either order; std::clamp needs the lower one first.
float Slider::Clamp(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::value() const { return Clamp(value_); }
void Slider::set_value(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue, maxValue)) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::set_normalizedValue(float n) { set_value(Mathf::Lerp(minValue, maxValue, n)); }

void Slider::Set(float v, bool notify) {
    float nv = Clamp(v);
    // Compared with the clamped old value, before value_ is overwritten: with 8 stored and
    // maxValue lowered to 5, setting 5 raises no event.
    bool changed = nv != value();
    value_ = nv;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(nv);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        auto* img = fill->GetComponent<Image>();
        if (img && img->type == Image::Type::Filled) {
            img->fillAmount = n;
            fill->SetAnchors({0, 0}, {1, 1});
        } else {
            Vector2 amin{0, 0}, amax{1, 1};
            // The references pick the axis once, so one branch serves both. At n = 0.25,
            // LeftToRight spans x anchors 0 to 0.25 and RightToLeft 0.75 to 1.
            float& lo = horizontal() ? amin.x : amin.y;
            float& hi = horizontal() ? amax.x : amax.y;
            if (reversed()) {
                lo = 1.0f - n;
            } else {
                hi = n;
            }
            fill->SetAnchors(amin, amax);
        }
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        float at = reversed() ? 1.0f - n : n;
        if (horizontal()) {
            amin.x = amax.x = at;
        } else {
            amin.y = amax.y = at;
        }
        handle->SetAnchors(amin, amax);
    }
}

// Measures in the handle's parent, else the fill's, because anchors are fractions of the parent's
// rectangle. With r.x = -100, width 200 and local.x = 50, n is 0.75, or 0.25 when reversed.
void Slider::FollowPointer(const PointerEventData& e) {
    RectTransform* area = nullptr;
    if (handleRect) area = handleRect->transform()->parent() ? handleRect->transform()->parent()->GetComponent<RectTransform>() : nullptr;
    if (!area && fillRect) area = fillRect->transform()->parent() ? fillRect->transform()->parent()->GetComponent<RectTransform>() : nullptr;
    if (!area) area = rectTransform();
    if (!area) return;
    Rect r = area->rect();
    Vector2 local = area->LogicalToLocal(e.logicalPosition);
    float n = horizontal() ? (r.width > 0 ? (local.x - r.x) / r.width : 0.0f)
                           : (r.height > 0 ? (local.y - r.y) / r.height : 0.0f);
    n = Mathf::Clamp01(n);
    set_normalizedValue(reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FollowPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    FollowPointer(e);
}

void Slider::OnMove(AxisEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(e);
        return;
    }
    bool automatic = navigation.mode == Navigation::Mode::Automatic;
    bool alongH = horizontal() && (e.moveDir == MoveDirection::Left || e.moveDir == MoveDirection::Right);
    bool alongV = !horizontal() && (e.moveDir == MoveDirection::Up || e.moveDir == MoveDirection::Down);
    // Under automatic navigation a push along the slider's axis changes the value and never
    // reaches the base class; pushes across it, and every push in the other modes, go to
    // Selectable.
    if (automatic && (alongH || alongV)) {
        bool increase = e.moveDir == MoveDirection::Right || e.moveDir == MoveDirection::Up;
        if (reversed()) increase = !increase;
        set_value(value() + (increase ? stepSize() : -stepSize()));
        return;
    }
    Selectable::OnMove(e);
}

}  // namespace engine
