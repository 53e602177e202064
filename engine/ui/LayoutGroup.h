#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class RectTransform;
class UINodeCache;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Places the active children of its element (the user interface runs it in every layout pass,
// before the children's own layout).
class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void Arrange(RectTransform& self) = 0;
    virtual float MinSize(RectTransform& self, int axis) = 0;
    virtual float PreferredSize(RectTransform& self, int axis) = 0;
    virtual float FlexibleSize(RectTransform& self, int axis) {
        (void)self, (void)axis;
        return 0.0f;
    }

protected:
    std::vector<RectTransform*> Children(RectTransform& self) const;
    // The user interface's component cache (found once).
    UINodeCache& nodes() const;
    // Puts a child `pos` in from the left (axis 0) or top (axis 1) edge, `size` long.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    // Where a block `required` long (without padding) starts on an axis, by the alignment.
    float StartOffset(RectTransform& self, int axis, float required) const;
    float AlignmentOnAxis(int axis) const;

private:
    mutable UINodeCache* nodes_ = nullptr;
};

}  // namespace engine
