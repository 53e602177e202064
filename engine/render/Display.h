#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/Rect.h"

namespace engine {

// The game draws at one logical resolution, 1920 x 1080, scaled into the window as large as it
// fits with bars on the other axis (letterboxing). Logical pixels have their origin at the top
// left with y down; screen points (Input::mousePosition, Camera::WorldToScreenPoint) are window
// pixels with the origin at the bottom left.
class Display {
public:
    static constexpr int kLogicalWidth = 1920;
    static constexpr int kLogicalHeight = 1080;

    // Where the logical frame lands in a window of the given size (top-left origin).
    static Rect Letterbox(int windowWidth, int windowHeight, int logicalWidth = kLogicalWidth,
                          int logicalHeight = kLogicalHeight);
    // Conversions through the current window (Screen::width / height).
    static Vector2 ScreenToLogical(Vector2 screen);
    static Vector2 LogicalToScreen(Vector2 logical);
};

}  // namespace engine
