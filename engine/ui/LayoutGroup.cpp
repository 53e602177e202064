/*
 * Gives layout groups their shared steps: Children picks the elements to place, StartOffset finds
 * where their block begins, and SetChildAlongAxis puts one down. Distances run from the left and
 * top edges, so the vertical axis counts downward.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

UINodeCache& LayoutGroup::nodes() const {
    // The cache's address is kept after the first use, so it must stay valid as long as this
    // group.
    if (!nodes_) nodes_ = &UISystem::Current().nodes();
    return *nodes_;
}

std::vector<RectTransform*> LayoutGroup::Children(RectTransform& self) const {
    std::vector<RectTransform*> out;
    UINodeCache& nodes = this->nodes();
    for (Transform* t : self.transform()->children()) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) continue;
        const UINode& node = nodes.Of(go);
        auto* rt = node.rect;
        if (!rt) continue;
        auto* le = node.layoutElement;
        // A disabled LayoutElement cannot take its element out of the layout.
        if (le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    child->SetInsetAndSizeFromParentEdge(
        axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, axis == 0 ? child->sizeDelta().x : child->sizeDelta().y);
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
}

float LayoutGroup::StartOffset(RectTransform& self, int axis, float required) const {
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    float available = axis == 0 ? self.rect().width : self.rect().height;
    // With a width of 300, padding of 10 left and 20 right and a block of 170, the surplus is 100,
    // and a fraction of 0.5 starts the block at 60. A block that is too large makes it negative
    // and spills over.
    float surplus = available - (required + pad);
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

}  // namespace engine
