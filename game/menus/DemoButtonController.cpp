/*
 * On Start in demo mode, this applies the button and object settings once; empty references are
 * skipped.
 */
#include "game/menus/DemoButtonController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameSettings.h"

void DemoButtonController::Start() {
    if (!GameSettings::DemoMode) return;
    if (disableButon) {
        if (auto* button = gameObject()->GetComponent<engine::Button>()) {
            button->set_interactable(false);
        }
    }
    for (auto& go : enabledDemoObjects) {
        if (go) go->SetActive(true);
    }
    // Hiding comes last, so an object in both lists ends up hidden.
    for (auto& go : disabledDemoObjects) {
        if (go) go->SetActive(false);
    }
}
