#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/TextAnchor.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class RectTransform;
class ScrollRect;
class Scrollbar;
class Slider;
class Text;
class Toggle;
class Transform;
}  // namespace engine

// The showcase's widget kit: each function makes one styled widget under `parent`, sized for a
// row of a vertical layout group (its LayoutElement asks for `height`).
namespace showcase {

inline constexpr engine::Color kPanel{0.09f, 0.07f, 0.13f, 0.86f};
inline constexpr engine::Color kWidget{0.30f, 0.23f, 0.44f, 1.0f};
inline constexpr engine::Color kAccent{1.0f, 0.80f, 0.27f, 1.0f};
inline constexpr engine::Color kInk{0.96f, 0.94f, 1.0f, 1.0f};

engine::RectTransform* Panel(engine::Transform* parent, const std::string& name, engine::Color color);
engine::Text* Label(engine::Transform* parent, const std::string& text, int size,
                    engine::TextAnchor align = engine::TextAnchor::MiddleLeft,
                    engine::Color color = kInk, float height = 40.0f);
engine::Button* MakeButton(engine::Transform* parent, const std::string& text, float height = 56.0f);
engine::Toggle* MakeToggle(engine::Transform* parent, const std::string& text, bool on,
                           float height = 44.0f);
engine::Slider* MakeSlider(engine::Transform* parent, float min, float max, float value,
                           float height = 40.0f);
engine::Dropdown* MakeDropdown(engine::Transform* parent, const std::vector<std::string>& options,
                               float height = 52.0f);
engine::InputField* MakeInputField(engine::Transform* parent, const std::string& placeholder,
                                   float height = 52.0f);
// A vertical scroll view with a scrollbar; rows go under the returned content.
engine::ScrollRect* MakeScrollView(engine::Transform* parent, float height,
                                   engine::Scrollbar** bar = nullptr);

}  // namespace showcase
