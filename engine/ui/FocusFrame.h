#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

// How the event system shows which widget is selected, so keyboard and pad players can see
// where they are: a frame drawn around the selected widget, right after it (so what lies over
// the widget lies over its frame too). A sprite with border insets is nine-sliced (the ui
// sheet's `ui_selection_frame`); without a sprite it is a plain outline.
struct FocusFrame {
    bool enabled = true;
    std::shared_ptr<Sprite> sprite;
    Color color{1.0f, 0.80f, 0.27f, 1.0f};
    float padding = 6.0f;       // canvas units outside the widget's rectangle
    float pixelScale = 2.0f;    // canvas units per sprite pixel, for the corners
    float outlineWidth = 4.0f;  // the plain outline's thickness, canvas units
};

}  // namespace engine
