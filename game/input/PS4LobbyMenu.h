#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

// What the console lobby asks of the main menu: the skin texts and skill icons of the players,
// the unlocked skins and the direct start of a shop day. The main menu's component provides it
// (or PS4LobbyDefaultMenu, which reads the same facts from the save record).
class PS4LobbyMenu : public engine::Behaviour {
public:
    // Fills `text` with the skin label of player `player` (0 to 3).
    virtual void UpdatePlayerSkinText(engine::Text* text, int player) = 0;
    // The skill icon the menu shows for player `player`.
    virtual std::shared_ptr<engine::Sprite> SkillIconSprite(int player) = 0;
    virtual bool IsSkinUnlocked(int skin) = 0;
    // Starts a shop day in `sceneName` at once when the mode needs no stage choice.
    virtual void TryForceStartWithoutStory(const std::string& sceneName) = 0;
};
