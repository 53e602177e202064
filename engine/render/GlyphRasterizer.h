#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// kStylePixel asks the rasterizer for a pixel font at its own grid size: one-bit pixels, hinted
// onto the grid.
enum FontStyleBits : int { kStyleNormal = 0, kStyleBold = 1, kStyleItalic = 2, kStylePixel = 4 };

struct FaceMetrics {
    int ascent = 0;    // baseline below the line's top
    int descent = 0;   // below the baseline (positive)
    int lineSkip = 0;  // from one line's top to the next
};

struct GlyphInfo {
    bool found = false;  // the font has this character
    int advance = 0;
    int minX = 0;  // ink left of the pen position (negative reaches back)
};

// A glyph's coverage: `width` x `height` alpha bytes; its left edge is `left` pixels right of the
// pen position and its top `top` pixels below the line's top.
struct GlyphImage {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> alpha;
};

// Turns characters of a font file into metrics and coverage bitmaps. The SDL backend provides
// one over SDL_ttf (it needs no window); without it an approximate stand-in measures text.
class GlyphRasterizer {
public:
    virtual ~GlyphRasterizer() = default;
    virtual const char* name() const = 0;
    // A handle for the font file at a pixel size and style bits; -1 when it cannot be opened.
    virtual int OpenFace(const std::string& path, int pixelSize, int style) = 0;
    virtual FaceMetrics Metrics(int face) = 0;
    virtual GlyphInfo Glyph(int face, char32_t c) = 0;
    virtual bool Render(int face, char32_t c, GlyphImage& out) = 0;
    virtual int Kerning(int face, char32_t left, char32_t right) {
        (void)face, (void)left, (void)right;
        return 0;
    }
};

// Fixed proportions of the font size: advances of 0.55 em (0.3 em for a space, 0.3 em for
// narrow letters), ascent 0.8 em, line 1.2 em; glyphs are filled boxes. Headless layout without
// SDL_ttf uses it; positions come out close to real text but not equal.
class ApproximateRasterizer : public GlyphRasterizer {
public:
    const char* name() const override { return "approximate"; }
    int OpenFace(const std::string& path, int pixelSize, int style) override;
    FaceMetrics Metrics(int face) override;
    GlyphInfo Glyph(int face, char32_t c) override;
    bool Render(int face, char32_t c, GlyphImage& out) override;

private:
    std::vector<int> sizes_;
};

}  // namespace engine
