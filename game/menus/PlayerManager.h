#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/menus/PlayerSkin.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class MenuManager;
class PlayerController;

// The lobby's roster: dresses each lobby character in its player's skin, fades characters in
// skins nobody owns, decides whether the lobby may start, and adapts the join and leave buttons
// and the mode titles to the game mode.
class PlayerManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<PlayerController>> PlayerControllers;
    std::vector<PlayerSkin> PlayerSkins;
    engine::Ref<engine::GameObject> StartButton;
    std::vector<engine::Ref<engine::Button>> AddPlayerButtons;
    std::vector<engine::Ref<engine::Button>> RemovePlayerButtons;
    // Each player's lobby controls (preset, skin), shown while the player takes part.
    std::vector<engine::Ref<engine::GameObject>> JoinedPanels;
    engine::Ref<MenuManager> menumanager;
    bool StartButtonState = false;
    std::vector<bool> SkinStates;

    // Whether the lobby may start with these players in this mode: co-op needs two players,
    // versus one on each side (players 1 and 3 left, 2 and 4 right), and every player taking
    // part needs a skin the players own.
    static bool MayStart(int mode, const std::vector<bool>& active, const std::vector<int>& skins,
                         const std::vector<bool>& owned);

    void UpdateSkins();
    void ShowSkinPreview();
    void ChangeModeButtons();
    // Shows or hides player i's character and swaps its join and leave buttons.
    void SetPlayerShown(int player, bool shown);
    // Why the lobby may not start, for the log and the start button's hint; empty when it may.
    std::string StartBlocker() const;

    void Start() override;
    void Update() override;

private:
    std::string _blocker;
};
