#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {
class Button;
class Dropdown;
class Slider;
class Text;
class Toggle;
class Transform;
}  // namespace engine

// The main menu's settings widgets, drawn from the UI sheet like the shop day's (ShopWidgets.h):
// canvas units of the 1920 x 1080 reference canvas, no label under 28 units.
namespace menuui {

// A labelled switch: the sheet's toggle box on the left of a row of `size`, `label` beside it.
engine::Toggle* SettingToggle(engine::Transform* parent, const std::string& name,
                              const std::string& label, engine::Vector2 at, engine::Vector2 size);
// A labelled slider (0 to 1): the caption above the track.
engine::Slider* SettingSlider(engine::Transform* parent, const std::string& name,
                              const std::string& label, engine::Vector2 at, engine::Vector2 size);
// A drop-down with its caption on the left.
engine::Dropdown* SettingDropdown(engine::Transform* parent, const std::string& name,
                                  const std::string& label, engine::Vector2 at,
                                  engine::Vector2 size, const std::vector<std::string>& options);
// A small square arrow button ("ui_arrow_left" or "ui_arrow_right").
engine::Button* ArrowButton(engine::Transform* parent, const std::string& name, bool right,
                            engine::Vector2 at);

}  // namespace menuui
