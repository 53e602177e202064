/*
 * Hides its object at start unless the shared new-mode flag is set; dismissing the icon clears
 * that flag too.
 */
#include "game/round/ShopTutorialIcon.h"

#include "engine/core/GameObject.h"
#include "game/core/GameSettings.h"

void ShopTutorialIcon::Start() {
    if (!GameSettings::NewModeHintRequired) gameObject()->SetActive(false);
}

void ShopTutorialIcon::DeactivateTutorialIcon() {
    GameSettings::NewModeHintRequired = false;
    gameObject()->SetActive(false);
}
