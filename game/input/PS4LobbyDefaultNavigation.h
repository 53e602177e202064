#pragma once

#include "engine/core/Ref.h"
#include "game/input/PS4LobbyNavigation.h"

namespace engine {
class GameObject;
}

// The console lobby's navigation without the menu's gamepad navigation: the focus goes to the
// event system's selection, the back button is remembered, and the tooltip is an object the
// scene names (switched off to hide it).
class PS4LobbyDefaultNavigation : public PS4LobbyNavigation {
public:
    engine::Ref<engine::GameObject> Tooltip;

    void SetInPS4Lobby(bool inLobby) override { _inLobby = inLobby; }
    bool IsInPS4Lobby() const override { return _inLobby; }
    void SetFocus(engine::Button* button) override;
    void SetActiveBackButton(engine::Button* button) override;
    engine::Button* ActiveBackButton() const { return _back.get(); }
    void HideTooltip() override;

private:
    bool _inLobby = false;
    engine::Ref<engine::Button> _back;
};
