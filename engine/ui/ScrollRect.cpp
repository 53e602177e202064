/*
 * Scrolls a content element inside a view by writing its anchored position, whether the request
 * comes from a drag, the wheel, a scrollbar or code. Both rectangles are measured in the view's
 * local space, a correction is worked out for any gap between the content's edge and the view's,
 * and the measured bounds are shifted along with each move. Once a frame LateUpdate applies spring
 * and inertia, passes the result to the scrollbars and reports a changed position to listeners.
 * Scrollbars feed back into the same movement code, with a flag to stop their own updates from
 * echoing.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

namespace {
// Damps an overshoot so that it nears the view's size but does not reach it, keeping its sign.
// Pulling 100 past the edge of a 400 view gives (1 - 1/1.1375) * 400, about 48.
float RubberDelta(float overStretching, float viewSize) {
    return (1.0f - 1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}
}  // namespace

RectTransform* ScrollRect::view() {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

// Takes the box around the content's four corners in the view's space, so scale and rotation of
// the content are included. Without a view or content, haveBounds_ is false and the other methods
// fall back to zero results.
void ScrollRect::UpdateBounds() {
    RectTransform* v = view();
    RectTransform* c = content.get();
    haveBounds_ = v && c;
    if (!haveBounds_) return;
    viewBounds_ = v->rect();
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& w : corners) {
        Vector3 l = v->transform()->InverseTransformPoint(w);
        x0 = std::min(x0, l.x);
        y0 = std::min(y0, l.y);
        x1 = std::max(x1, l.x);
        y1 = std::max(y1, l.y);
    }
    Rect b = Rect::MinMaxRect(x0, y0, x1, y1);
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    Vector2 pivot = c->pivot();
    // A view 300 high with content 200 high and pivot 1 has 100 to spare: the bottom drops by 100
    // and the top stays put.
    if (b.width < viewBounds_.width) {
        float extra = viewBounds_.width - b.width;
        b.x -= extra * pivot.x;
        b.width = viewBounds_.width;
    }
    if (b.height < viewBounds_.height) {
        float extra = viewBounds_.height - b.height;
        b.y -= extra * pivot.y;
        b.height = viewBounds_.height;
    }
    contentBounds_ = b;
}

// Returns what must be added to close a gap once the content has moved by `delta`, so a position
// can be tried before it is written. With the view at 0 to 300 and content at 20 to 520 the x
// offset is -20. UpdateBounds makes the content at least as large as the view, so a gap opens on
// one side of an axis at a time.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !haveBounds_) return offset;
    Vector2 min = contentBounds_.min() + delta, max = contentBounds_.max() + delta;
    if (horizontal) {
        if (min.x > viewBounds_.xMin()) {
            offset.x = viewBounds_.xMin() - min.x;
        } else if (max.x < viewBounds_.xMax()) {
            offset.x = viewBounds_.xMax() - max.x;
        }
    }
    if (vertical) {
        if (max.y < viewBounds_.yMax()) {
            offset.y = viewBounds_.yMax() - max.y;
        } else if (min.y > viewBounds_.yMin()) {
            offset.y = viewBounds_.yMin() - min.y;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    // A switched-off axis keeps its present position, whatever the caller asked for.
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    if (!(p == now)) {
        c->set_anchoredPosition(p);
        Vector2 d = p - now;
        // Shifting the bounds lets CalculateOffset and Normalized be used again without measuring.
        // This takes one unit of anchored position as one unit in the view's space; the next
        // UpdateBounds measures afresh.
        contentBounds_.x += d.x;
        contentBounds_.y += d.y;
    }
}

// The share of the hidden length that lies before the view. Content 500 in a view of 300 hides
// 200; if it starts 50 before the view the result is 0.25. An elastic overshoot gives values
// outside 0..1.
float ScrollRect::Normalized(int axis) const {
    if (!haveBounds_) return 0.0f;
    float cs = axis == 0 ? contentBounds_.width : contentBounds_.height;
    float vs = axis == 0 ? viewBounds_.width : viewBounds_.height;
    float cmin = axis == 0 ? contentBounds_.x : contentBounds_.y;
    float vmin = axis == 0 ? viewBounds_.x : viewBounds_.y;
    // Nothing is hidden here, and the division below would be by about zero.
    if (cs <= vs + 0.001f) return vmin > cmin ? 1.0f : 0.0f;
    return (vmin - cmin) / (cs - vs);
}

void ScrollRect::SetNormalized(float value, int axis) {
    UpdateBounds();
    RectTransform* c = content.get();
    if (!haveBounds_ || !c) return;
    float cs = axis == 0 ? contentBounds_.width : contentBounds_.height;
    float vs = axis == 0 ? viewBounds_.width : viewBounds_.height;
    float hidden = cs - vs;
    float cmin = axis == 0 ? contentBounds_.x : contentBounds_.y;
    float vmin = axis == 0 ? viewBounds_.x : viewBounds_.y;
    // The inverse of Normalized: value 0.5 with 200 hidden puts the content's start 100 before the
    // view's.
    float wantMin = vmin - value * hidden;
    Vector2 p = c->anchoredPosition();
    float move = wantMin - cmin;
    if (std::fabs(move) < 0.001f) return;
    (axis == 0 ? p.x : p.y) += move;
    bool h = horizontal, v = vertical;
    // SetContentPosition would otherwise drop the move on a switched-off axis. The other axis of p
    // is unchanged, so it stays where it is.
    horizontal = vertical = true;  // code may scroll either way
    SetContentPosition(p);
    horizontal = h;
    vertical = v;
    // Leftover speed would carry the content away from the place just set.
    velocity = {};
    UpdateScrollbars();
}

Vector2 ScrollRect::normalizedPosition() {
    // The rectangles date from the last layout, so layout is brought up to date before measuring.
    Canvas::ForceUpdateCanvases();
    UpdateBounds();
    return {Normalized(0), Normalized(1)};
}
void ScrollRect::set_normalizedPosition(Vector2 p) {
    Canvas::ForceUpdateCanvases();
    // Each call measures again, so the second axis starts from where the first left the content.
    SetNormalized(p.x, 0);
    SetNormalized(p.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() { return normalizedPosition().x; }
float ScrollRect::verticalNormalizedPosition() { return normalizedPosition().y; }
void ScrollRect::set_horizontalNormalizedPosition(float v) {
    Canvas::ForceUpdateCanvases();
    SetNormalized(v, 0);
}
void ScrollRect::set_verticalNormalizedPosition(float v) {
    Canvas::ForceUpdateCanvases();
    SetNormalized(v, 1);
}

// Keeps one listener per axis on the current bar. The same bar again is a no-op, which lets
// UpdateScrollbars call this every time; another bar, or nullptr, first removes the old listener
// by its stored number.
void ScrollRect::Watch(Scrollbar* bar, int axis) {
    Ref<Scrollbar>& watched = axis == 0 ? watchedH_ : watchedV_;
    int& listener = axis == 0 ? listenerH_ : listenerV_;
    if (watched.get() == bar) return;
    if (Scrollbar* old = watched.get()) old->onValueChanged.RemoveListener(listener);
    watched = bar;
    listener = 0;
    if (bar) {
        Ref<ScrollRect> self(this);
        listener = bar->onValueChanged.AddListener([self, axis](float v) {
            // A change that UpdateScrollbars itself makes is ignored. The bar may clamp or snap
            // the value, and following that would drag the content to the snapped place.
            if (self && !self->updatingBars_) self->SetNormalized(v, axis);
        });
    }
}

void ScrollRect::UpdateScrollbars() {
    updatingBars_ = true;
    if (Scrollbar* h = horizontalScrollbar.get()) {
        Watch(h, 0);
        if (haveBounds_ && contentBounds_.width > 0) {
            // The handle shows the visible share: a view of 300 over content of 500 gives 0.6.
            h->set_size(Mathf::Clamp01(viewBounds_.width / contentBounds_.width));
        }
        h->set_value(Normalized(0));
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        Watch(v, 1);
        if (haveBounds_ && contentBounds_.height > 0) {
            v->set_size(Mathf::Clamp01(viewBounds_.height / contentBounds_.height));
        }
        v->set_value(Normalized(1));
    }
    updatingBars_ = false;
}

// The negative start value means nothing is recorded yet, so the first LateUpdate stores the
// position without calling listeners.
void ScrollRect::OnEnable() { lastNotified_ = {-1.0f, -1.0f}; }

// The bars are let go here; the next LateUpdate after enabling attaches them again.
void ScrollRect::OnDisable() {
    Watch(nullptr, 0);
    Watch(nullptr, 1);
    dragging_ = false;
    velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();  // the rectangles of this frame's event processing (or the last frame's)
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // While a drag is on, OnDrag alone places the content; spring and glide wait until it ends.
    if (!dragging_ && (offset.sqrMagnitude() > 0.0001f || velocity.sqrMagnitude() > 0.0001f)) {
        Vector2 p = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& pv = axis == 0 ? p.x : p.y;
            float& vel = axis == 0 ? velocity.x : velocity.y;
            float off = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && std::fabs(off) > 0.001f) {
                // Spring back to the edge, critically damped.
                float k = 1.0f - std::exp(-dt / std::max(0.01f, elasticity) * 2.5f);
                pv += off * k;
                vel = 0.0f;
            } else if (inertia) {
                // decelerationRate is the part of the speed left after one second: at 0.135, 1000
                // falls to 135.
                vel *= std::pow(decelerationRate, dt);
                // The decay alone would not reach zero, so a crawl below one unit per second is
                // cut off.
                if (std::fabs(vel) < 1.0f) vel = 0.0f;
                pv += vel * dt;
            } else {
                vel = 0.0f;
            }
        }
        SetContentPosition(p);
        if (movementType == MovementType::Clamped) {
            // The bounds moved along with the content, so this is the overshoot of the new
            // position. It is taken back at once, and the speed ends on the axis that hit the
            // edge.
            Vector2 o = CalculateOffset({});
            if (o.sqrMagnitude() > 0.0f) {
                SetContentPosition(c->anchoredPosition() + o);
                if (o.x != 0) velocity.x = 0;
                if (o.y != 0) velocity.y = 0;
            }
        }
    }
    if (dragging_ && inertia && dt > 0.0f) {
        Vector2 now = c->anchoredPosition();
        Vector2 v = (now - prevPosition_) / dt;
        // Blends in the speed of this frame by dt * 10, about 16% at dt 0.016, so the glide after
        // release does not hang on one uneven frame.
        velocity = Vector2::Lerp(velocity, v, dt * 10.0f);
    }
    // Recorded outside drags too, so the first frame of a drag has a valid starting point.
    prevPosition_ = c->anchoredPosition();
    UpdateScrollbars();
    Vector2 n{Normalized(0), Normalized(1)};
    if (!(n == lastNotified_)) {
        if (lastNotified_.x >= 0.0f) onValueChanged.Invoke(n);
        lastNotified_ = n;
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    // A press stops a running glide even if no drag follows.
    if (e.button == PointerEventData::InputButton::Left) velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
    RectTransform* v = view();
    if (!v) return;
    UpdateBounds();
    // From where the press was, so the content stays under the finger past the drag threshold.
    pointerStart_ = v->LogicalToLocal(e.pressPosition);
    // OnDrag adds the whole pointer path to these two starts instead of adding small steps, so
    // clamping and damping do not pile up.
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content) return;
    RectTransform* v = view();
    if (!v) return;
    UpdateBounds();
    Vector2 delta = v->LogicalToLocal(e.logicalPosition) - pointerStart_;
    Vector2 p = contentStart_ + delta;
    // The offset is for the wanted position, and adding it puts the content on the edge. Elastic
    // movement then goes back out by the damped amount: 100 too far in a 400 view ends about 48
    // past the edge.
    Vector2 offset = CalculateOffset(p - content->anchoredPosition());
    p += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) p.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) p.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentPosition(p);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 d = e.scrollDelta;
    // A positive wheel y lowers the content, which brings its upper part into view.
    d.y = -d.y;
    if (vertical && !horizontal) {
        // With one axis to scroll, the stronger wheel direction drives it, so a sideways wheel
        // also moves a vertical list.
        if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
        d.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
        d.y = 0;
    }
    Vector2 p = content->anchoredPosition() + d * scrollSensitivity;
    // The wheel stops at the edge in elastic mode too, with no overshoot to spring back from.
    if (movementType == MovementType::Clamped || movementType == MovementType::Elastic) {
        p += CalculateOffset(p - content->anchoredPosition());
    }
    SetContentPosition(p);
    velocity = {};
}

}  // namespace engine
