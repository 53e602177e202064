#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Switches a component on a while after its own enabling, and off again later if asked: the
// target is off from creation, on from ActivateAfter seconds (game time) after each enabling,
// off from DeactivateAfter seconds after it (0: stays on). Disabling switches the target off and
// cancels what was pending, so a quick disable and enable starts the clock afresh.
class ActivateComponentByTime : public engine::Behaviour {
public:
    engine::Ref<engine::Behaviour> TargetComponent;
    float ActivateAfter = 1.0f;
    float DeactivateAfter = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Activate();
    void Deactivate();

    bool _isActivating = false;
    bool _isDeactivating = false;
};
