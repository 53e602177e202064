#pragma once

namespace engine {

class RectTransform;

// The sizes an element wants in a layout (axis 0 horizontal, 1 vertical): from its
// LayoutElement where set, else from its layout group, text or image.
struct LayoutUtility {
    static float GetMinSize(RectTransform* rt, int axis);
    static float GetPreferredSize(RectTransform* rt, int axis);
    static float GetFlexibleSize(RectTransform* rt, int axis);
};

}  // namespace engine
