/*
 * Shifts named UI elements inward once, when the component wakes. Awake finds the parent object,
 * walks a table that pairs each name list with a shift, has FindElement look each name up below
 * the parent, moves the hit and passes it to RunExtraActions. The parent has to be stored first,
 * since FindElement searches from it.
 */
#include "game/presentation/UICustomOffset.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/platform/BuildParameters.h"
#include "game/presentation/UIActionBase.h"

void UICustomOffset::Awake() {
    engine::GameObject* parent = engine::GameObject::Find(UIParentName);
    if (!parent) return;
    _UIparent = parent->transform();
    if (UseOnlyForPlayStation && !Tarnwick::Platform::BuildParameters::IsRunningOnPS4()) return;

    const float h = horizontalOffset;
    const float v = verticalOffset;
    struct Region {
        const std::vector<std::string>* names;
        float dx, dy;
    };
    // With horizontalOffset 40 and verticalOffset 20, an upper-left element at (-900, 500) moves
    // by (+40, -20) to (-860, 480). A name listed twice is shifted twice.
    const Region regions[] = {
        {&UpperCenterElements, 0, -v}, {&LowerCenterElements, 0, +v}, {&UpperLeftElements, +h, -v},
        {&UpperRightElements, -h, -v}, {&LowerLeftElements, +h, +v},  {&LowerRightElements, -h, +v},
    };
    for (const Region& region : regions) {
        for (const std::string& name : *region.names) {
            engine::RectTransform* element = FindElement(name);
            if (!element) continue;
            engine::Transform* t = element->transform();
            engine::Vector3 p = t->localPosition();
            t->set_localPosition({p.x + region.dx, p.y + region.dy, p.z});
            RunExtraActions(name, t);
        }
    }
    if (ApplyExtraActionsOnUIParent) RunExtraActions(UIParentName, _UIparent.get());
}

engine::RectTransform* UICustomOffset::FindElement(const std::string& name) const {
    if (!_UIparent) return nullptr;
    for (engine::RectTransform* rt :
         _UIparent->GetComponentsInChildren<engine::RectTransform>(true)) {
        const std::string& n = rt->gameObject()->name;
        // A partial match returns the first hit in search order, so a short name can pick a
        // longer-named element.
        if (ExactNameMatchForElements ? n == name : n.find(name) != std::string::npos) {
            return rt;
        }
    }
    return nullptr;
}

void UICustomOffset::RunExtraActions(const std::string& name, engine::Transform* element) const {
    for (const ActionEntry& entry : CustomActions) {
        // The comparison uses the listed name, not the object's own, so with partial matching an
        // entry must repeat the list's text.
        if (entry.ElementParentName == name && entry.ElementAction) {
            entry.ElementAction->Action(element);
        }
    }
}
