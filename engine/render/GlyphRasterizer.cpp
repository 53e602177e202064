/*
 * Derives metrics, advances and box-shaped glyphs from the pixel size alone, without reading the
 * font file. Opening a face stores its size and returns the index as handle, which the other
 * methods use to find the size again.
 */
#include "engine/render/GlyphRasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {

int ApproximateRasterizer::OpenFace(const std::string&, int pixelSize, int style) {
    (void)style;
    sizes_.push_back(std::max(1, pixelSize));
    return static_cast<int>(sizes_.size()) - 1;
}

FaceMetrics ApproximateRasterizer::Metrics(int face) {
    // An unknown handle, such as -1, is treated as size 16 rather than read out of bounds.
    int s = face >= 0 && face < static_cast<int>(sizes_.size()) ? sizes_[face] : 16;
    FaceMetrics m;
    m.ascent = static_cast<int>(std::lround(s * 0.8f));
    m.descent = static_cast<int>(std::lround(s * 0.2f));
    m.lineSkip = static_cast<int>(std::lround(s * 1.2f));
    return m;
}

GlyphInfo ApproximateRasterizer::Glyph(int face, char32_t c) {
    int s = face >= 0 && face < static_cast<int>(sizes_.size()) ? sizes_[face] : 16;
    GlyphInfo g;
    g.found = true;
    float em = 0.55f;
    if (c == U' ' || c == U'i' || c == U'l' || c == U'.' || c == U',' || c == U'\'' ||
        c == U'!' || c == U':' || c == U'I' || c == U'j' || c == U'|') {
        em = 0.3f;
    } else if (c == U'm' || c == U'w' || c == U'M' || c == U'W') {
        em = 0.8f;
    }
    g.advance = std::max(1, static_cast<int>(std::lround(s * em)));
    return g;
}

bool ApproximateRasterizer::Render(int face, char32_t c, GlyphImage& out) {
    if (c == U' ' || c == U'\t') return false;
    FaceMetrics m = Metrics(face);
    GlyphInfo g = Glyph(face, c);
    // At size 20 the ascent is 16 and the advance of 'a' is 11, giving a box 9 wide and 12 high
    // that starts 4 below the line's top and ends on the baseline.
    out.width = std::max(1, g.advance - 2);
    out.height = std::max(1, m.ascent - m.ascent / 4);
    out.left = 1;
    out.top = m.ascent / 4;
    out.alpha.assign(static_cast<size_t>(out.width) * out.height, 255);
    return true;
}

}  // namespace engine
