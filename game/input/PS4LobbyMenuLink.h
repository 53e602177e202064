#pragma once

#include "engine/core/Ref.h"
#include "game/input/PS4LobbyMenu.h"

class MenuManager;

// The console lobby's menu facts from the main menu: its skin-text routine (which also sets the
// menu's skill icon of that player and refreshes the roster), that icon's sprite, the owned
// skins of the save record and the menu's direct start.
class PS4LobbyMenuLink : public PS4LobbyMenu {
public:
    engine::Ref<MenuManager> menu;

    void UpdatePlayerSkinText(engine::Text* text, int player) override;
    std::shared_ptr<engine::Sprite> SkillIconSprite(int player) override;
    bool IsSkinUnlocked(int skin) override;
    void TryForceStartWithoutStory(const std::string& sceneName) override;
};
