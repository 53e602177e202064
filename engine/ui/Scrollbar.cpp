/*
 * Maps a value and a handle size, both 0..1, to the handle's anchors within its track, and maps
 * pointer and direction input back to a value. Value changes go through one setter that clamps,
 * snaps, moves the handle and then notifies. Drawing, pressing and dragging share one formula for
 * the handle's start, value * (1 - size), and must stay in agreement.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Scrollbar::set_value(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::Set(float v, bool notify) {
    v = Mathf::Clamp01(v);
    // Five steps allow quarters: 0.6 becomes round(2.4) / 4 = 0.5. One step would divide by zero.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    // Compared after snapping, so a drag within one step stays silent; listeners run last and see
    // the new value and handle.
    if (changed && notify) onValueChanged.Invoke(v);
}

void Scrollbar::set_size(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = handleRect.get();
    if (!h) return;
    float start = value_ * (1.0f - size_);
    // With size 0.2 and value 0.25 the start is 0.2, so the handle covers 0.2 to 0.4, or 0.6 to
    // 0.8 when reversed.
    float lo = reversed() ? 1.0f - start - size_ : start, hi = lo + size_;
    Vector2 amin{0, 0}, amax{1, 1};
    if (horizontal()) {
        amin.x = lo;
        amax.x = hi;
    } else {
        amin.y = lo;
        amax.y = hi;
    }
    h->SetAnchors(amin, amax);
}

// The handle's anchors refer to its parent, so the pointer is measured there too; the bar itself
// is the fallback.
RectTransform* Scrollbar::track() const {
    if (handleRect && handleRect->transform()->parent()) {
        if (auto* p = handleRect->transform()->parent()->GetComponent<RectTransform>()) return p;
    }
    return rectTransform();
}

float Scrollbar::PointerAlong(const PointerEventData& e) const {
    RectTransform* t = track();
    if (!t) return 0.0f;
    Rect r = t->rect();
    Vector2 p = t->LogicalToLocal(e.logicalPosition);
    // A pointer beyond the track gives a result outside 0..1, which Set clamps later.
    float n = horizontal() ? (r.width > 0 ? (p.x - r.x) / r.width : 0.0f)
                           : (r.height > 0 ? (p.y - r.y) / r.height : 0.0f);
    return reversed() ? 1.0f - n : n;
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    float at = PointerAlong(e);
    float start = value_ * (1.0f - size_);
    if (at >= start && at <= start + size_) return;  // on the handle: a drag may follow
    // Beside the handle: one page towards the pointer.
    set_value(value_ + (at < start ? -size_ : size_));
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    if (!IsInteractable()) return;
    float at = PointerAlong(e);
    float start = value_ * (1.0f - size_);
    dragging_ = at >= start && at <= start + size_;
    grab_ = at - start;
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (!IsInteractable() || !dragging_) return;
    float free = 1.0f - size_;
    // A handle that fills the track has no room to move, and the division would be by zero.
    if (free <= 0.0f) return;
    // Size 0.2, taken hold of 0.05 in, with the pointer at 0.45: (0.45 - 0.05) / 0.8 = 0.5.
    set_value((PointerAlong(e) - grab_) / free);
}

void Scrollbar::OnMove(AxisEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable() || navigation.mode != Navigation::Mode::Automatic) {
        Selectable::OnMove(e);
        return;
    }
    bool alongH = horizontal() && (e.moveDir == MoveDirection::Left || e.moveDir == MoveDirection::Right);
    bool alongV = !horizontal() && (e.moveDir == MoveDirection::Up || e.moveDir == MoveDirection::Down);
    // A move across the bar goes on to the neighbouring widget.
    if (!alongH && !alongV) {
        Selectable::OnMove(e);
        return;
    }
    float step = numberOfSteps > 1 ? 1.0f / (numberOfSteps - 1) : 0.1f;
    bool increase = e.moveDir == MoveDirection::Right || e.moveDir == MoveDirection::Up;
    if (reversed()) increase = !increase;
    set_value(value_ + (increase ? step : -step));
}

}  // namespace engine
