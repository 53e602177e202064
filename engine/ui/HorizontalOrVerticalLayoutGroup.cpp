/*
 * Lays children out in a row or a column, with vertical_ telling which. ChildSizes gives each
 * child's minimum, preferred and flexible size, Calc combines them into the group's own totals,
 * and SetChildren uses both to place the children on one axis. Arrange runs the horizontal axis,
 * lays out the children, and only then runs the vertical one.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min,
                                                 float& pref, float& flex) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // A child whose size the group does not control counts with its own sizeDelta as both minimum
    // and preferred size.
    if (!control) {
        min = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        pref = min;
        flex = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis, nodes());
        pref = LayoutUtility::GetPreferredSize(child, axis, nodes());
        flex = LayoutUtility::GetFlexibleSize(child, axis, nodes());
    }
    // Expansion gives even an uncontrolled child a share of spare room; its slot grows while the
    // child keeps its size.
    if (expand) flex = std::max(flex, 1.0f);
}

HorizontalOrVerticalLayoutGroup::Totals HorizontalOrVerticalLayoutGroup::Calc(RectTransform& self,
                                                                              int axis) const {
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    Totals t{pad, pad, 0.0f};
    // True for the axis the children do not follow: height in a row, width in a column. There the
    // largest child decides; along the other axis the sizes add up.
    bool across = vertical_ != (axis == 1);
    auto kids = Children(self);
    for (RectTransform* c : kids) {
        float mn, pr, fl;
        ChildSizes(c, axis, mn, pr, fl);
        if (across) {
            t.min = std::max(mn + pad, t.min);
            t.preferred = std::max(pr + pad, t.preferred);
            t.flexible = std::max(fl, t.flexible);
        } else {
            t.min += mn + spacing;
            t.preferred += pr + spacing;
            t.flexible += fl;
        }
    }
    if (!across && !kids.empty()) {
        // The loop added a gap after each child, including the last. Children of 50 and 70 with
        // spacing 10 and total padding 10 give 10 + 60 + 80 - 10 = 140.
        t.min -= spacing;
        t.preferred -= spacing;
    }
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

float HorizontalOrVerticalLayoutGroup::MinSize(RectTransform& self, int axis) {
    return Calc(self, axis).min;
}
float HorizontalOrVerticalLayoutGroup::PreferredSize(RectTransform& self, int axis) {
    return Calc(self, axis).preferred;
}
float HorizontalOrVerticalLayoutGroup::FlexibleSize(RectTransform& self, int axis) {
    return Calc(self, axis).flexible;
}

void HorizontalOrVerticalLayoutGroup::SetChildren(RectTransform& self, int axis) {
    float size = axis == 0 ? self.rect().width : self.rect().height;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float align = AlignmentOnAxis(axis);
    bool across = vertical_ != (axis == 1);
    auto kids = Children(self);
    if (across) {
        float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* c : kids) {
            float mn, pr, fl;
            ChildSizes(c, axis, mn, pr, fl);
            // With 100 inside the padding, a child of minimum 20 and preferred 60 gets 60, or the
            // full 100 if flexible. The inner max keeps the upper bound from falling below the
            // minimum, which std::clamp requires.
            float required = std::clamp(inner, mn, std::max(mn, fl > 0 ? size : pr));
            float start = StartOffset(self, axis, required);
            if (control) {
                SetChildAlongAxis(c, axis, start, required);
            } else {
                float own = axis == 0 ? c->sizeDelta().x : c->sizeDelta().y;
                SetChildAlongAxis(c, axis, start + (required - own) * align);
            }
        }
        return;
    }
    Totals t = Calc(self, axis);
    float pos = axis == 0 ? padding.left : padding.top;
    float flexMul = 0.0f;
    float surplus = size - t.preferred;
    if (surplus > 0) {
        // When no child is flexible, spare room shifts the whole block by the alignment; otherwise
        // it is shared out by weight. Padding is subtracted because the totals include it.
        if (t.flexible == 0) {
            float pad = axis == 0 ? padding.horizontal() : padding.vertical();
            pos = StartOffset(self, axis, t.preferred - pad);
        } else {
            flexMul = surplus / t.flexible;
        }
    }
    float minMaxLerp = 0.0f;
    // Between the two totals, children shrink in step: minimum 100, preferred 200 and size 150
    // give 0.5, so a child of 40 to 80 gets 60. Below the minimum the factor stays 0 and the
    // children keep their minimum sizes. The test avoids dividing by zero.
    if (t.min != t.preferred) minMaxLerp = Mathf::Clamp01((size - t.min) / (t.preferred - t.min));
    for (RectTransform* c : kids) {
        float mn, pr, fl;
        ChildSizes(c, axis, mn, pr, fl);
        // The flexible part counts only when there is a surplus: 60 spare units over weights 1 and
        // 2 add 20 and 40.
        float childSize = Mathf::LerpUnclamped(mn, pr, minMaxLerp) + fl * flexMul;
        if (control) {
            SetChildAlongAxis(c, axis, pos, childSize);
        } else {
            float own = axis == 0 ? c->sizeDelta().x : c->sizeDelta().y;
            // The child keeps its own size and is aligned within the slot.
            SetChildAlongAxis(c, axis, pos + (childSize - own) * align);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child still takes
        // up its full share.
        pos += childSize + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Arrange(RectTransform& self) {
    SetChildren(self, 0);
    // Widths first: a wrapping label's height depends on the width it was given.
    for (RectTransform* c : Children(self)) c->Layout(self.rect(), self.transform());
    SetChildren(self, 1);
}

}  // namespace engine
