/*
 * Resizes an element along each constrained axis to its minimum or preferred size, width first, so
 * the height is measured afterwards.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <cmath>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool ContentSizeFitter::Apply(RectTransform& rt) {
    bool changed = false;
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        float want = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(&rt, axis)
                                              : LayoutUtility::GetPreferredSize(&rt, axis);
        float have = axis == 0 ? rt.rect().width : rt.rect().height;
        // Differences under 0.01 are ignored, so rounding does not count as a change: 120.005
        // wanted against 120 leaves the size alone.
        if (std::fabs(want - have) < 0.01f) continue;
        rt.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal
                                               : RectTransform::Axis::Vertical,
                                     want);
        changed = true;
    }
    return changed;
}

}  // namespace engine
