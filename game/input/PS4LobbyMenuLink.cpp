/*
 * Hands the lobby's requests to the main menu, doing nothing without one; only the unlocked skins
 * come from the save record instead.
 */
#include "game/input/PS4LobbyMenuLink.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileConstants.h"
#include "game/core/SaveFileManager.h"
#include "game/menus/MenuManager.h"

void PS4LobbyMenuLink::UpdatePlayerSkinText(engine::Text* text, int player) {
    if (menu) menu->UpdatePlayerSkinText(text, player);
}

std::shared_ptr<engine::Sprite> PS4LobbyMenuLink::SkillIconSprite(int player) {
    if (!menu || player < 0 || player >= static_cast<int>(menu->SkillIconImages.size())) {
        return nullptr;
    }
    engine::Image* icon = menu->SkillIconImages[static_cast<std::size_t>(player)].get();
    return icon ? icon->sprite : nullptr;
}

bool PS4LobbyMenuLink::IsSkinUnlocked(int skin) {
    if (skin < 0 || skin >= GameSettings::Skins) return false;
    // The skin entries of the record lie in a row, so skin 2 is read at PLAYER_SKIN_0 + 2; the
    // range check above keeps other entries from being read as skins.
    const int slot = static_cast<int>(SAVECONSTS::PLAYER_SKIN_0) + skin;
    return SaveFileManager::GetBoolAtIndex(static_cast<SAVECONSTS>(slot));
}

void PS4LobbyMenuLink::TryForceStartWithoutStory(const std::string& sceneName) {
    if (menu) menu->TryForceStartWithoutStory(sceneName);
}
