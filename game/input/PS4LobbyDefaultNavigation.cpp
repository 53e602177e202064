/*
 * Hands focus requests to the current event system, remembers the back button it is given and can
 * hide a tooltip object.
 */
#include "game/input/PS4LobbyDefaultNavigation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

void PS4LobbyDefaultNavigation::SetFocus(engine::Button* button) {
    if (engine::EventSystem* es = engine::EventSystem::current()) {
        // A null button clears the selection.
        es->SetSelectedGameObject(button ? button->gameObject() : nullptr);
    }
}

void PS4LobbyDefaultNavigation::SetActiveBackButton(engine::Button* button) {
    _back = button;
}

void PS4LobbyDefaultNavigation::HideTooltip() {
    if (Tooltip) Tooltip->SetActive(false);
}
