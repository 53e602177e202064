/*
 * Activates the page and the marker at one index and deactivates the others, then clears the
 * shop's message and has the menu load its lobby values again. An index outside Pages changes
 * nothing.
 */
#include "game/menus/ShopPageSwitcher.h"

#include "engine/core/GameObject.h"
#include "game/menus/MenuManager.h"
#include "game/menus/ShopMessageLine.h"

void ShopPageSwitcher::Start() {
    // A page opened before Start ran stays open; -1 means none has been.
    if (_shown < 0) ShowPage(0);
}

void ShopPageSwitcher::ShowPage(int index) {
    if (index < 0 || index >= static_cast<int>(Pages.size())) return;
    _shown = index;
    for (size_t i = 0; i < Pages.size(); ++i) {
        if (Pages[i]) Pages[i]->SetActive(static_cast<int>(i) == index);
    }
    for (size_t i = 0; i < Markers.size(); ++i) {
        if (Markers[i]) Markers[i]->SetActive(static_cast<int>(i) == index);
    }
    if (messageLine) messageLine->Clear();
    if (menumanager) menumanager->LoadLobbyValues();
}
