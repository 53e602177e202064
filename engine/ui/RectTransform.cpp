/*
 * Turns anchors, pivot, size and anchored position into a local rectangle and a Transform
 * position, and reads moves of the Transform back into the anchored position. Layout supplies the
 * parent's rectangle, which is kept so that later calls can measure against it between layouts.
 * The Transform version last read or written tells the two directions apart. Changes to anchors,
 * pivot or size are stored and reach the rectangle at the next Layout, while a new anchored
 * position moves the Transform at once.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Display.h"

namespace engine {

RectTransform* RectTransform::Create(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    return go->AddComponent<RectTransform>();
}

// The pivot picks the point between the two anchors. With anchors 0 and 1, pivot 0.5 and a parent
// running from -100 with width 200, a.x is 0.5 and the result is 0.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    Vector2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
              anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::SyncFromTransform() const {
    const Transform* t = transform();
    if (!t || t->version() == seenVersion_) return;
    // The Transform was moved by hand since the last layout: the anchored position follows.
    if (laidOut_ && laidOutUnder_ == t->parent()) {
        Vector3 lp = t->localPosition();
        // Measured with the current anchors, pivot and last parent rectangle, so this has to run
        // before any of them changes. After a change of parent nothing is converted here; Layout
        // does that.
        Vector2 ref = AnchorReference(parentRect_);
        anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
    } else if (!laidOut_) {
        Vector3 lp = t->localPosition();
        anchoredPosition_ = {lp.x, lp.y};
    }
    seenVersion_ = t->version();
}

Vector2 RectTransform::anchoredPosition() const {
    SyncFromTransform();
    return anchoredPosition_;
}

void RectTransform::WritePosition() {
    Transform* t = transform();
    if (!t) return;
    // Before the first layout there is no parent rectangle, so the anchored position is the local
    // position itself, as in SyncFromTransform.
    Vector2 ref = laidOut_ ? AnchorReference(parentRect_) : Vector2{};
    Vector3 lp = t->localPosition();
    Vector3 want(ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z);
    if (!(want == lp)) t->set_localPosition(want);
    // Taken after the write, or the next sync would mistake this write for a move by hand.
    seenVersion_ = t->version();
}

void RectTransform::set_anchoredPosition(Vector2 v) {
    SyncFromTransform();
    anchoredPosition_ = v;
    WritePosition();
}

void RectTransform::set_anchorMin(Vector2 v) {
    // A pending move of the Transform is read under the old anchors first; the other setters do
    // the same.
    SyncFromTransform();
    anchorMin_ = v;
}
void RectTransform::set_anchorMax(Vector2 v) {
    SyncFromTransform();
    anchorMax_ = v;
}
void RectTransform::set_pivot(Vector2 v) {
    SyncFromTransform();
    pivot_ = v;
}
void RectTransform::set_sizeDelta(Vector2 v) {
    SyncFromTransform();
    sizeDelta_ = v;
}

Vector2 RectTransform::offsetMin() const {
    Vector2 ap = anchoredPosition();
    return {ap.x - sizeDelta_.x * pivot_.x, ap.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    Vector2 ap = anchoredPosition();
    return {ap.x + sizeDelta_.x * (1.0f - pivot_.x), ap.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, size 100
// and position 0, going from -50 to -30 gives off 20, size 80 and position 10, so the far corner
// stays at 50.
void RectTransform::set_offsetMin(Vector2 v) {
    Vector2 off = v - offsetMin();
    sizeDelta_ -= off;
    Vector2 ap = anchoredPosition();
    set_anchoredPosition({ap.x + off.x * (1.0f - pivot_.x), ap.y + off.y * (1.0f - pivot_.y)});
}

// The mirror case: the size grows by the change and the pivot moves by its own share of it, which
// holds the lower-left corner.
void RectTransform::set_offsetMax(Vector2 v) {
    Vector2 off = v - offsetMax();
    sizeDelta_ += off;
    Vector2 ap = anchoredPosition();
    set_anchoredPosition({ap.x + off.x * pivot_.x, ap.y + off.y * pivot_.y});
}

// An inset of 10 with a centred pivot ends as sizeDelta -20 at position 0.
void RectTransform::Stretch(float inset) {
    SetAnchors({0, 0}, {1, 1});
    set_offsetMin({inset, inset});
    set_offsetMax({-inset, -inset});
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivotAt) {
    SetAnchors(anchor, anchor);
    set_pivot(pivotAt);
    set_sizeDelta(size);
    set_anchoredPosition(position);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    // Uses the parent's size from the last layout. Parent 400, anchors 0.25 to 0.75 and size 250
    // give a sizeDelta of 250 - 200 = 50.
    float parent = i == 0 ? parentRect_.width : parentRect_.height;
    float span = i == 0 ? (anchorMax_.x - anchorMin_.x) : (anchorMax_.y - anchorMin_.y);
    Vector2 sd = sizeDelta_;
    (i == 0 ? sd.x : sd.y) = size - parent * span;
    set_sizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    Vector2 amin = anchorMin_, amax = anchorMax_, ap = anchoredPosition(), sd = sizeDelta_;
    float a = fromEnd ? 1.0f : 0.0f;
    // Inset 10, size 100 and pivot 0.5 give -60 from the right or top edge, and 60 from the left
    // or bottom.
    float pos = fromEnd ? -inset - size * (1.0f - (horizontal ? pivot_.x : pivot_.y))
                        : inset + size * (horizontal ? pivot_.x : pivot_.y);
    if (horizontal) {
        amin.x = amax.x = a;
        sd.x = size;
        ap.x = pos;
    } else {
        amin.y = amax.y = a;
        sd.y = size;
        ap.y = pos;
    }
    SetAnchors(amin, amax);
    set_sizeDelta(sd);
    set_anchoredPosition(ap);
}

void RectTransform::Layout(const Rect& pr, const Transform* parent) {
    Transform* t = transform();
    if (laidOut_ && laidOutUnder_ != parent) {
        // A new parent: keep where the Transform puts it, measured against the new parent.
        Vector3 lp = t->localPosition();
        Vector2 ref = AnchorReference(pr);
        anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
        seenVersion_ = t->version();
    } else {
        SyncFromTransform();
    }
    laidOutUnder_ = parent;
    // Replaced after the sync above, which still needs the old rectangle.
    parentRect_ = pr;
    laidOut_ = true;
    float w = pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    // The origin is the pivot: width 380 with pivot 0.5 starts at -190.
    rect_ = Rect(-pivot_.x * w, -pivot_.y * h, w, h);
    WritePosition();
}

void RectTransform::GetWorldCorners(Vector3 c[4]) const {
    const Transform* t = transform();
    const unsigned long long stamp = t->chainStamp();
    // The stamp covers the transform chain but not the size, so the rectangle is compared as well.
    if (stamp != cornersStamp_ || std::memcmp(&cornersOf_, &rect_, sizeof rect_) != 0) {
        corners_[0] = t->TransformPoint({rect_.xMin(), rect_.yMin(), 0});
        corners_[1] = t->TransformPoint({rect_.xMin(), rect_.yMax(), 0});
        corners_[2] = t->TransformPoint({rect_.xMax(), rect_.yMax(), 0});
        corners_[3] = t->TransformPoint({rect_.xMax(), rect_.yMin(), 0});
        cornersStamp_ = stamp;
        cornersOf_ = rect_;
    }
    for (int i = 0; i < 4; ++i) c[i] = corners_[i];
}

void RectTransform::GetLogicalCorners(Vector2 out[4]) const {
    Vector3 c[4];
    GetWorldCorners(c);
    const float h = static_cast<float>(Display::kLogicalHeight);
    for (int i = 0; i < 4; ++i) out[i] = {c[i].x, h - c[i].y};
}

Rect RectTransform::logicalRect() const {
    Vector2 c[4];
    GetLogicalCorners(c);
    // All four corners count, since under rotation any of them can be the outermost.
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    float x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    float y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

Vector2 RectTransform::LogicalToLocal(Vector2 l) const {
    Vector3 world(l.x, static_cast<float>(Display::kLogicalHeight) - l.y, 0.0f);
    Vector3 local = transform()->InverseTransformPoint(world);
    return {local.x, local.y};
}

// Tested in local space, so a rotated element is hit on its true shape and not on its logicalRect;
// the edges count as inside.
bool RectTransform::ContainsLogicalPoint(Vector2 l) const {
    Vector2 p = LogicalToLocal(l);
    return p.x >= rect_.xMin() && p.x <= rect_.xMax() && p.y >= rect_.yMin() &&
           p.y <= rect_.yMax();
}

}  // namespace engine
