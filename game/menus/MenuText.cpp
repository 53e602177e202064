/*
 * Hands the text unchanged to LocaManager::TranslateText and returns its result.
 */
#include "game/menus/MenuText.h"

#include "game/menus/LocaManager.h"

std::string MenuText(const std::string& alias) {
    return LocaManager::TranslateText(alias);
}
