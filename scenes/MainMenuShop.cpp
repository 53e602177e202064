#include "scenes/MainMenuShop.h"

// The upgrade shop is not part of the game yet: the lobby goes without its shop button.
bool BuildShopPanel(ShopPanelParts&) {
    return false;
}
