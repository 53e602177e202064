#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Font.h"
#include "engine/render/TextAnchor.h"

namespace engine {

// How to lay out a label's text in its rectangle.
struct TextSettings {
    std::shared_ptr<Font> font;  // nullptr: the default font
    int fontSize = 14;
    int fontStyle = kStyleNormal;  // FontStyleBits
    Color color = Color::white();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;       // break lines at the rectangle's width
    bool truncate = false;  // drop lines that do not fit the rectangle's height
    float lineSpacing = 1.0f;
    bool richText = true;
    bool bestFit = false;  // the largest size in [minSize, maxSize] that fits
    int minSize = 10;
    int maxSize = 40;
    Vector2 extents{160.0f, 30.0f};  // the rectangle's size
};

// One glyph placed in the rectangle: pixels from the rectangle's top-left corner, y down.
struct PlacedGlyph {
    float x = 0, y = 0, w = 0, h = 0;
    int page = 0;  // glyph atlas page
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    Color32 color;
    bool tagged = false;  // coloured by a tag rather than by the label's colour
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    int fontSize = 0;    // the size used (differs from the asked one with best fit)
    int lineCount = 0;   // lines shown
    float width = 0;     // widest line
    float height = 0;    // all shown lines
    bool fits = true;    // nothing was cut off
};

// Lays text out; with `draw` false only measures (no glyph pictures are made).
TextLayoutResult LayoutText(std::string_view text, const TextSettings& settings, bool draw = true);

// The size the text wants: its widest line unwrapped, and its height at that width.
Vector2 PreferredTextSize(std::string_view text, const TextSettings& settings);

}  // namespace engine
