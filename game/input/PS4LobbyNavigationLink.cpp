/*
 * Forwards the lobby's navigation calls to the menu's gamepad navigation and ignores them when
 * none is linked.
 */
#include "game/input/PS4LobbyNavigationLink.h"

#include "game/input/GamepadMenuManager.h"
#include "game/menus/TooltipManager.h"

void PS4LobbyNavigationLink::SetInPS4Lobby(bool inLobby) {
    if (navigation) navigation->IsInPS4Lobby = inLobby;
}

bool PS4LobbyNavigationLink::IsInPS4Lobby() const {
    return navigation && navigation->IsInPS4Lobby;
}

// A null button leaves the focus unchanged.
void PS4LobbyNavigationLink::SetFocus(engine::Button* button) {
    if (navigation && button) navigation->FocusButton(button);
}

// Null is a real request here: it removes the back button.
void PS4LobbyNavigationLink::SetActiveBackButton(engine::Button* button) {
    if (!navigation) return;
    if (button) {
        navigation->SetBackButton(button);
    } else {
        navigation->RemoveBackButton();
    }
}

void PS4LobbyNavigationLink::HideTooltip() {
    if (navigation && navigation->ToolTipMan) navigation->ToolTipMan->HideToolTip();
}
