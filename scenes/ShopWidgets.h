#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/TextAnchor.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Slider;
class SpriteAtlas;
class Text;
class Transform;
}  // namespace engine

// The widgets of the shop day's interface, drawn from the UI sheet (sprites/ui.atlas in the assets
// folder). Sizes are canvas units of the 1920 x 1080 reference canvas; a 1280 x 720 window shows
// two thirds of them, so no label here is smaller than 28 units (about 19 pixels there).
namespace shopui {

inline constexpr const char* kUiAtlas = "sprites/ui.atlas";
// Pixel art is drawn at four canvas units a pixel.
inline constexpr float kPixel = 4.0f;
inline const engine::Color kInk{0.24f, 0.15f, 0.09f, 1.0f};
inline const engine::Color kLight{0.96f, 0.92f, 0.82f, 1.0f};
inline const engine::Color kGold{1.0f, 0.85f, 0.35f, 1.0f};

std::shared_ptr<engine::SpriteAtlas> UiAtlas();

// A label filling `parent` (its own child object named `name`).
engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text,
                    int size, engine::TextAnchor align, engine::Color color);
// Sets a button caption, HUD number or title in the pixel font (LocaLanguages::UsePixelFont),
// stepping down a size when its text is wider than its box.
void PixelCaption(engine::Text& label);
// A panel from one of the sheet's framed sprites (nine-slice): its corners keep their pixels,
// `pixelScale` canvas units each; edges and middle stretch.
engine::RectTransform* SlicedPanel(engine::Transform* parent, const std::string& name,
                                   const std::string& sprite, float pixelScale = kPixel);
// A 16 x 16 icon scaled `scale` times the sheet's pixel size.
engine::Image* Icon(engine::Transform* parent, const std::string& sprite, engine::Vector2 anchor,
                    engine::Vector2 at, float scale = kPixel);
// A sheet button with its five states and a centred caption; the object is called `name` so
// that gamepad navigation can find it.
engine::Button* MenuButton(engine::Transform* parent, const std::string& name,
                           const std::string& caption, engine::Vector2 at, engine::Vector2 size);
// A display-only bar (0 to 1) from the slider track and fill sprites.
engine::Slider* Bar(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                    engine::Vector2 at, engine::Vector2 size);

}  // namespace shopui
