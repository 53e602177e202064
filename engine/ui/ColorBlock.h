#pragma once

#include "engine/core/Color.h"

namespace engine {

// The tints of a widget's target graphic in each of its states, faded over `fadeDuration`.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor = Color(0.96f, 0.96f, 0.96f, 1.0f);
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1.0f);
    Color selectedColor = Color(0.96f, 0.96f, 0.96f, 1.0f);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

}  // namespace engine
