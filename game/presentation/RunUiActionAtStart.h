#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class UIActionBase;

// Runs one layout action on Target at creation (only on the PlayStation 4 build when asked).
class RunUiActionAtStart : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Target;
    engine::Ref<UIActionBase> Action;
    bool RunOnlyOnPlayStation = false;

    void Awake() override;
};
