#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Rect.h"

namespace engine {

class Transform;

// The rectangle of a user-interface element, laid out in its parent's rectangle. The anchors
// (0..1 of the parent's size) pin its corners; `sizeDelta` is its size beyond the anchors' span;
// `anchoredPosition` puts its pivot relative to the anchors' point; `pivot` (0..1 of its own
// size) is what it turns and scales around. The object's Transform holds the result (local
// position in canvas units, y up) and stays the place for scale and rotation; moving the
// Transform moves the anchored position with it.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    // A new object with a RectTransform under `parent` (nullptr: a root).
    static RectTransform* Create(const std::string& name, Transform* parent = nullptr);
    static RectTransform* Create(const std::string& name, RectTransform* parent) {
        return Create(name, parent ? parent->transform() : nullptr);
    }

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    void set_anchorMin(Vector2 v);
    void set_anchorMax(Vector2 v);
    void set_pivot(Vector2 v);
    void set_sizeDelta(Vector2 v);
    void set_anchoredPosition(Vector2 v);
    // The lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void set_offsetMin(Vector2 v);
    void set_offsetMax(Vector2 v);
    // Shortcuts for the usual set-ups.
    void SetAnchors(Vector2 min, Vector2 max) {
        set_anchorMin(min);
        set_anchorMax(max);
    }
    // Fills the parent, `inset` canvas units in from each edge.
    void Stretch(float inset = 0.0f);
    // Anchored at one point of the parent with a fixed size.
    void Place(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivotAt = {0.5f, 0.5f});
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in local space (origin at the pivot), from the last layout.
    Rect rect() const { return rect_; }
    // Corners in world (canvas) space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // Corners in the logical frame (origin top-left, y down), same order.
    void GetLogicalCorners(Vector2 corners[4]) const;
    // The axis-aligned logical rectangle around the element.
    Rect logicalRect() const;
    // A logical frame point in this element's local space (origin at the pivot, y up).
    Vector2 LogicalToLocal(Vector2 logical) const;
    bool ContainsLogicalPoint(Vector2 logical) const;

    // Lays this element out in its parent's local rectangle (the user interface does this every
    // frame, top down; call directly only for elements outside a canvas).
    void Layout(const Rect& parentRect, const Transform* parent);

private:
    Vector2 AnchorReference(const Rect& parentRect) const;
    void SyncFromTransform() const;
    void WritePosition();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_;
    Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
    Rect parentRect_;  // the parent's rectangle at the last layout
    const Transform* laidOutUnder_ = nullptr;
    mutable unsigned long long seenVersion_ = ~0ull;
    bool laidOut_ = false;
    // The world corners as last worked out, for this rectangle and this state of the transform
    // and its parents (their addresses and versions, hashed): most elements stand still.
    mutable unsigned long long cornersStamp_ = 0;
    mutable Rect cornersOf_;
    mutable Vector3 corners_[4];
};

}  // namespace engine
