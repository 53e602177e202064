/*
 * Answers the lobby's questions about skins from the game settings and the save record. Label and
 * icon both start from the player's chosen skin, and the icon also passes it through the unlock
 * check. The saved mode decides whether a scene is loaded directly.
 */
#include "game/input/PS4LobbyDefaultMenu.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileConstants.h"
#include "game/core/SaveFileManager.h"
#include "game/menus/LocaManager.h"
#include "game/round/StoryManager.h"

namespace {

int SkinOf(int player) {
    // Any other player number reads as skin 0 instead of indexing outside the four entries.
    if (player < 0 || player >= 4) return 0;
    return GameSettings::PlayerCharacterSkins[player];
}

}  // namespace

void PS4LobbyDefaultMenu::UpdatePlayerSkinText(engine::Text* text, int player) {
    if (!text) return;
    const int skin = SkinOf(player);
    if (skin < 0 || skin >= GameSettings::Skins) {
        text->set_text("?");
        return;
    }
    text->set_text(LocaManager::TranslateText("@SkinName" + std::to_string(skin)));
}

std::shared_ptr<engine::Sprite> PS4LobbyDefaultMenu::SkillIconSprite(int player) {
    const int skin = SkinOf(player);
    // An owned skin 2 gives entry 3, a locked one entry 0. A list too short for the entry gives no
    // sprite.
    const int index = IsSkinUnlocked(skin) ? skin + 1 : 0;
    if (index < 0 || index >= static_cast<int>(SkillIconSprites.size())) return nullptr;
    return SkillIconSprites[index];
}

bool PS4LobbyDefaultMenu::IsSkinUnlocked(int skin) {
    if (skin == 0) return true;
    if (skin < 0 || skin >= GameSettings::Skins) return false;
    // Relies on the skin slots being consecutive: skin 2 is two after PLAYER_SKIN_0.
    const int slot = static_cast<int>(SAVECONSTS::PLAYER_SKIN_0) + skin;
    return SaveFileManager::GetIntAtIndex(static_cast<SAVECONSTS>(slot)) != 0;
}

void PS4LobbyDefaultMenu::TryForceStartWithoutStory(const std::string& sceneName) {
    const int mode = SaveFileManager::GetIntAtIndex(SAVECONSTS::PRESET_MODE);
    // Mode 0 never loads from here; mode 1 does on mobile alone.
    const bool direct =
        (mode != 0 && mode != 1) ||
        (GameSettings::CurrentPlatform == GameSettings::Platform::Mobile && mode == 1);
    if (!direct) return;
    StoryManager::CurrentStage = SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SHOP_LEVEL);
    engine::Debug::Log("Console lobby starts '" + sceneName + "' in mode " + std::to_string(mode) +
                       " at stage " + std::to_string(StoryManager::CurrentStage));
    engine::SceneManager::LoadScene(sceneName);
}
