#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/presentation/ActionEntry.h"

namespace engine {
class RectTransform;
}

// Pushes named elements below UIParentName in from the screen's edges by a margin (a
// television's safe area; by default only on the PlayStation 4 build) and runs extra layout
// actions on them, once at creation. Each region's elements move toward the screen's centre:
// the upper ones down by the vertical margin, the left ones right by the horizontal one.
class UICustomOffset : public engine::Behaviour {
public:
    bool UseOnlyForPlayStation = true;
    bool ApplyExtraActionsOnUIParent = false;
    float horizontalOffset = 0.0f;
    float verticalOffset = 0.0f;
    std::string UIParentName;
    bool ExactNameMatchForElements = true;
    std::vector<std::string> UpperCenterElements;
    std::vector<std::string> LowerCenterElements;
    std::vector<std::string> UpperLeftElements;
    std::vector<std::string> UpperRightElements;
    std::vector<std::string> LowerLeftElements;
    std::vector<std::string> LowerRightElements;
    std::vector<ActionEntry> CustomActions;

    void Awake() override;

private:
    engine::RectTransform* FindElement(const std::string& name) const;
    void RunExtraActions(const std::string& name, engine::Transform* element) const;

    engine::Ref<engine::Transform> _UIparent;
};
