/*
 * Applies one fixed position and size to a chosen element, or to the elements found by name below
 * the one handed in.
 */
#include "game/presentation/UIElementResize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

void UIElementResize::Resize(engine::RectTransform* rt) const {
    rt->transform()->set_localPosition(NewLocalPosition);
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, NewSize.x);
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, NewSize.y);
}

void UIElementResize::Action(engine::Transform* parent) {
    // A set target wins, and parent may then be null because it is not read.
    if (TargetObject) {
        Resize(TargetObject.get());
        return;
    }
    if (!parent) return;
    for (engine::RectTransform* rt : parent->GetComponentsInChildren<engine::RectTransform>()) {
        if (rt->gameObject()->name == ElementName) Resize(rt);
    }
}
