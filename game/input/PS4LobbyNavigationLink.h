/*
 * Adapts the lobby's navigation interface to the gamepad navigation object it refers to.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/input/PS4LobbyNavigation.h"

class GamepadMenuManager;

// The console lobby's navigation through the menu's gamepad navigation.
class PS4LobbyNavigationLink : public PS4LobbyNavigation {
public:
    // May be empty: calls then do nothing and IsInPS4Lobby reads false.
    engine::Ref<GamepadMenuManager> navigation;

    void SetInPS4Lobby(bool inLobby) override;
    bool IsInPS4Lobby() const override;
    void SetFocus(engine::Button* button) override;
    void SetActiveBackButton(engine::Button* button) override;
    void HideTooltip() override;
};
