#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

// Toggles that belong together: at most one is on (exactly one unless `allowSwitchOff`).
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // `t` went on: the others go off.
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Without `allowSwitchOff`, switches the first one on when none is.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
