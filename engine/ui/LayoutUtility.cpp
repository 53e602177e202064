/*
 * Finds the size an element wants by asking its components in a fixed order: a LayoutElement
 * value, then the layout group, then, for the preferred size only, its text or image. A disabled
 * component counts as absent, and with no answer the size is zero. The short forms fetch the
 * component cache and pass on to the long ones, where a layout group is asked in its turn.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
LayoutElement* Element(const UINode& n) {
    auto* le = n.layoutElement;
    return le && le->enabled() ? le : nullptr;
}
LayoutGroup* Group(const UINode& n) {
    auto* g = n.layoutGroup;
    return g && g->enabled() ? g : nullptr;
}
}  // namespace

float LayoutUtility::GetMinSize(RectTransform* rt, int axis) {
    return rt ? GetMinSize(rt, axis, UISystem::Current().nodes()) : 0.0f;
}
float LayoutUtility::GetPreferredSize(RectTransform* rt, int axis) {
    return rt ? GetPreferredSize(rt, axis, UISystem::Current().nodes()) : 0.0f;
}
float LayoutUtility::GetFlexibleSize(RectTransform* rt, int axis) {
    return rt ? GetFlexibleSize(rt, axis, UISystem::Current().nodes()) : 0.0f;
}

float LayoutUtility::GetMinSize(RectTransform* rt, int axis, UINodeCache& nodes) {
    if (!rt) return 0.0f;
    const UINode& node = nodes.Of(rt->gameObject());
    if (LayoutElement* le = Element(node)) {
        float v = axis == 0 ? le->minWidth : le->minHeight;
        // Zero is an answer here; only a negative value passes the question on to the group.
        if (v >= 0) return v;
    }
    if (LayoutGroup* g = Group(node)) return g->MinSize(*rt, axis);
    return 0.0f;
}

// The result is never below the minimum, whichever component gives it: a minimum of 100 with a
// preferred size of 80 yields 100.
float LayoutUtility::GetPreferredSize(RectTransform* rt, int axis, UINodeCache& nodes) {
    if (!rt) return 0.0f;
    float min = GetMinSize(rt, axis, nodes);
    const UINode& node = nodes.Of(rt->gameObject());
    if (LayoutElement* le = Element(node)) {
        float v = axis == 0 ? le->preferredWidth : le->preferredHeight;
        if (v >= 0) return std::max(min, v);
    }
    float pref = 0.0f;
    // The first enabled component decides, even if it gives zero, so text on an element that also
    // has a layout group is not measured.
    if (LayoutGroup* g = Group(node)) {
        pref = g->PreferredSize(*rt, axis);
    } else if (auto* t = node.text; t && t->enabled()) {
        pref = axis == 0 ? t->preferredWidth() : t->preferredHeight();
    } else if (auto* img = node.image; img && img->enabled() && img->sprite) {
        pref = axis == 0 ? img->sprite->rect.width : img->sprite->rect.height;
    }
    return std::max(min, pref);
}

// Text and images ask for no share of spare space; that takes a LayoutElement or a group.
float LayoutUtility::GetFlexibleSize(RectTransform* rt, int axis, UINodeCache& nodes) {
    if (!rt) return 0.0f;
    const UINode& node = nodes.Of(rt->gameObject());
    if (LayoutElement* le = Element(node)) {
        float v = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
        if (v >= 0) return v;
    }
    if (LayoutGroup* g = Group(node)) return g->FlexibleSize(*rt, axis);
    return 0.0f;
}

}  // namespace engine
