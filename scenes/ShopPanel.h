#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/TextAnchor.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class GamepadMenuManager;
class MenuManager;
class ShopMessageLine;
class TooltipManager;

// The upgrade shop's panel in the main menu (its entry point is BuildShopPanel in
// MainMenuShop.h): a header with the gold, the shop level and the way back; tabs for the
// stations, the decorations, the characters with their skills, the stage select and the gift
// codes; the message line that says why a purchase was refused. The entries come from
// assets/data/shop_items.txt. Canvas units of the 1920 x 1080 reference canvas; no label is
// under 28 units (about 19 pixels in a 1280 x 720 window).
namespace shoppanel {

struct Context {
    MenuManager* menu = nullptr;
    GamepadMenuManager* navigation = nullptr;
    TooltipManager* tooltips = nullptr;
    ShopMessageLine* message = nullptr;
};

// A label in its own box, anchored at `anchor` of `parent`; its text is `text` as it stands
// (an alias is translated by the scene's localisation, a number shown as it is).
engine::Text* BoxLabel(engine::Transform* parent, const std::string& name, const std::string& text,
                       int size, engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 box,
                       engine::TextAnchor align, engine::Color color);
// A sheet sprite ("atlas:sprite" parts) sized to fit `box` at a whole number of canvas units a
// pixel, centred at `at`.
engine::Image* FittedPicture(engine::Transform* parent, const std::string& atlas,
                             const std::string& sprite, engine::Vector2 at, engine::Vector2 box);

// The stage select: one card per story stage, in stage order; its buttons go to the menu's
// gamepad navigation as its stage buttons.
void BuildStageSelect(engine::RectTransform* page, const Context& context);

}  // namespace shoppanel
