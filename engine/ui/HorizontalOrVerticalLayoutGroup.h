#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row (horizontal) or column (vertical), with spacing. With `childControl...` the
// group sizes them from what they want (and their flexible share of the rest); with
// `childForceExpand...` spare space is shared out among them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;

    void Arrange(RectTransform& self) override;
    float MinSize(RectTransform& self, int axis) override;
    float PreferredSize(RectTransform& self, int axis) override;
    float FlexibleSize(RectTransform& self, int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct Totals {
        float min = 0, preferred = 0, flexible = 0;
    };
    void ChildSizes(RectTransform* child, int axis, float& min, float& pref, float& flex) const;
    Totals Calc(RectTransform& self, int axis) const;
    void SetChildren(RectTransform& self, int axis);
    bool vertical_;
};

}  // namespace engine
