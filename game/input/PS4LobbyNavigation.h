#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
}

// What the console lobby asks of the gamepad menu navigation: its lobby flag (the selection
// indicator hides while set), the focus, the back button and the tooltip. The menu's gamepad
// navigation provides it (or PS4LobbyDefaultNavigation).
class PS4LobbyNavigation : public engine::Behaviour {
public:
    virtual void SetInPS4Lobby(bool inLobby) = 0;
    virtual bool IsInPS4Lobby() const = 0;
    virtual void SetFocus(engine::Button* button) = 0;
    // The button the pad's back button presses; null: none.
    virtual void SetActiveBackButton(engine::Button* button) = 0;
    virtual void HideTooltip() = 0;
};
