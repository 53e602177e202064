#pragma once

namespace engine {

class RectTransform;
class UINodeCache;

// The sizes an element wants in a layout (axis 0 horizontal, 1 vertical): from its
// LayoutElement where set, else from its layout group, text or image. Layout passes hand in
// the user interface's component cache; the short forms look it up.
struct LayoutUtility {
    static float GetMinSize(RectTransform* rt, int axis);
    static float GetPreferredSize(RectTransform* rt, int axis);
    static float GetFlexibleSize(RectTransform* rt, int axis);
    static float GetMinSize(RectTransform* rt, int axis, UINodeCache& nodes);
    static float GetPreferredSize(RectTransform* rt, int axis, UINodeCache& nodes);
    static float GetFlexibleSize(RectTransform* rt, int axis, UINodeCache& nodes);
};

}  // namespace engine
