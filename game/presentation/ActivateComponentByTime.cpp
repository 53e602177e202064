#include "game/presentation/ActivateComponentByTime.h"

void ActivateComponentByTime::Awake() {
    if (TargetComponent) TargetComponent->set_enabled(false);
}

void ActivateComponentByTime::OnEnable() {
    _isActivating = true;
    Invoke([this] { Activate(); }, ActivateAfter, "Activate");
    if (DeactivateAfter > 0.0f) {
        _isDeactivating = true;
        Invoke([this] { Deactivate(); }, DeactivateAfter, "Deactivate");
    }
}

void ActivateComponentByTime::OnDisable() {
    if (TargetComponent) TargetComponent->set_enabled(false);
    _isActivating = false;
    _isDeactivating = false;
    // The flags alone are not enough: after a quick re-enable they are set again, and a call
    // from the earlier enabling would fire early.
    CancelInvoke();
}

void ActivateComponentByTime::Activate() {
    if (!_isActivating) return;
    _isActivating = false;
    if (TargetComponent) TargetComponent->set_enabled(true);
}

void ActivateComponentByTime::Deactivate() {
    if (!_isDeactivating) return;
    _isDeactivating = false;
    if (TargetComponent) TargetComponent->set_enabled(false);
}
