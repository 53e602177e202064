/*
 * Hands an alias to LocaManager and returns the text it gives.
 */
#include "game/round/TutorialText.h"

#include "game/menus/LocaManager.h"

std::string TranslateTutorialText(const std::string& alias) {
    return LocaManager::TranslateText(alias);
}
