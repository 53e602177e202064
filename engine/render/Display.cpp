/*
 * Fits the logical frame into the window and converts points both ways, flipping y because the two
 * spaces start at opposite edges.
 */
#include "engine/render/Display.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"

namespace engine {

Rect Display::Letterbox(int ww, int wh, int lw, int lh) {
    if (ww <= 0 || wh <= 0 || lw <= 0 || lh <= 0) return {0, 0, 0, 0};
    // The smaller ratio makes both axes fit: a 1280 x 1024 window gives a 1280 x 720 frame with
    // 152 pixels above it.
    float scale = std::min(static_cast<float>(ww) / lw, static_cast<float>(wh) / lh);
    float w = std::round(lw * scale), h = std::round(lh * scale);
    return {std::floor((ww - w) * 0.5f), std::floor((wh - h) * 0.5f), w, h};
}

Vector2 Display::ScreenToLogical(Vector2 s) {
    int ww = Screen::width(), wh = Screen::height();
    Rect vp = Letterbox(ww, wh);
    // A window without area has no mapping, so the point is returned unchanged.
    if (vp.empty()) return s;
    float topDownY = static_cast<float>(wh) - s.y;
    // Points on the bars are not clamped; they fall outside the logical frame.
    return {(s.x - vp.x) * kLogicalWidth / vp.width, (topDownY - vp.y) * kLogicalHeight / vp.height};
}

Vector2 Display::LogicalToScreen(Vector2 l) {
    int ww = Screen::width(), wh = Screen::height();
    Rect vp = Letterbox(ww, wh);
    if (vp.empty()) return l;
    float x = vp.x + l.x * vp.width / kLogicalWidth;
    float yTop = vp.y + l.y * vp.height / kLogicalHeight;
    return {x, static_cast<float>(wh) - yTop};
}

}  // namespace engine
