#pragma once

namespace engine {
class Button;
class Transform;
}  // namespace engine
class GamepadMenuManager;
class MenuManager;

// Where the upgrade shop and the stage select join the main menu. The menu builder makes an
// empty, hidden panel "ShopPanel" on the canvas and calls BuildShopPanel with it; the builder
// fills the panel and reports its two buttons:
// - focusButton: the button that opens the shop's first page, focused and pressed when the menu
//   opens the shop by itself (MenuManager::ShopFocusButton);
// - backButton: the shop's way back to the lobby, which calls MenuManager::CloseShop (the pad's
//   back button and Escape press it);
// and the stage buttons in stage order (GamepadMenuManager::StageButtons) when it has them.
// It returns false when the game has no shop (the lobby then hides its shop button).
struct ShopPanelParts {
    engine::Transform* panel = nullptr;
    MenuManager* menu = nullptr;
    GamepadMenuManager* navigation = nullptr;
    engine::Button* focusButton = nullptr;
    engine::Button* backButton = nullptr;
};
bool BuildShopPanel(ShopPanelParts& parts);
