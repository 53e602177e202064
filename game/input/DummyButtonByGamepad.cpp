/*
 * Polls one key each frame and fires the target button's click handlers.
 */
#include "game/input/DummyButtonByGamepad.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"

void DummyButtonByGamepad::Update() {
    if (!TargetButton || !engine::Input::GetKeyDown(GamepadButton)) return;
    if (DeactivateTargetButton) {
        TargetButton->set_enabled(true);
        TargetButton->onClick.Invoke();
        // Tested again because a click handler may have destroyed the button.
        if (TargetButton) TargetButton->set_enabled(false);
    } else {
        TargetButton->onClick.Invoke();
    }
}
