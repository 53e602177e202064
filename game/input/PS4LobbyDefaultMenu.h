#pragma once

#include <memory>
#include <vector>

#include "game/input/PS4LobbyMenu.h"

// The console lobby's menu facts from the save record, for a lobby without the main menu's
// component: skin k's label is its translated name ("@SkinName" + k), it is unlocked when its
// save slot holds a non-zero value (skin 0 always), and versus and endless start the day at
// the shop level while story and co-op go through the stage selection.
class PS4LobbyDefaultMenu : public PS4LobbyMenu {
public:
    // Index 0: no skill (skin not owned); index k + 1: the skill icon of skin k.
    std::vector<std::shared_ptr<engine::Sprite>> SkillIconSprites;

    void UpdatePlayerSkinText(engine::Text* text, int player) override;
    std::shared_ptr<engine::Sprite> SkillIconSprite(int player) override;
    bool IsSkinUnlocked(int skin) override;
    void TryForceStartWithoutStory(const std::string& sceneName) override;
};
