/*
 * Moves the UI selection to one button after a delay, provided that button is active in the
 * hierarchy when the delay ends.
 */
#include "game/input/FocusOnStart.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

void FocusOnStart::Start() {
    Invoke(
        [this] {
            engine::EventSystem* es = engine::EventSystem::current();
            if (es && FocusTarget && FocusTarget->gameObject()->activeInHierarchy()) {
                es->SetSelectedGameObject(FocusTarget->gameObject());
            }
        },
        ExecutionDelay);
}
