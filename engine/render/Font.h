#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/GlyphRasterizer.h"

namespace engine {

class Engine;

// One character of a face: its metrics, and once drawn, where its picture is in the atlas.
struct Glyph {
    GlyphInfo info;
    bool rendered = false;
    GlyphAtlas::Slot slot;  // page -1: nothing to draw (a space)
    int left = 0;
    int top = 0;
};

// A font file at one pixel size and style, with its glyphs cached. A pixel font's face is the
// rasterizer's face at the font's own grid size, every pixel drawn `scale` x `scale` pixels big
// (metrics, advances and kerning times `scale`).
class FontFace {
public:
    FontFace(std::shared_ptr<GlyphRasterizer> rasterizer, int handle,
             std::shared_ptr<GlyphAtlas> atlas, int size, int scale = 1, bool thicken = false);
    int size() const { return size_; }
    const FaceMetrics& metrics() const { return metrics_; }
    // Metrics only (cheap; used to measure and fit text).
    const Glyph& Measure(char32_t c);
    // Metrics and picture.
    const Glyph& Render(char32_t c);
    int Kerning(char32_t left, char32_t right);
    const std::shared_ptr<GlyphAtlas>& atlas() const { return atlas_; }

private:
    Glyph& Slot(char32_t c);

    std::shared_ptr<GlyphRasterizer> rasterizer_;
    int handle_;
    std::shared_ptr<GlyphAtlas> atlas_;
    int size_;
    int scale_;
    bool thicken_;  // a pixel font's bold: every pixel doubled to the right, one pixel wider
    FaceMetrics metrics_;
    std::array<Glyph, 128> ascii_{};
    std::array<bool, 128> asciiKnown_{};
    std::unordered_map<char32_t, Glyph> others_;
};

// A font file in the assets folder ("fonts/DejaVuSans.ttf"). Faces are made per size and style;
// bold uses the "-Bold" file beside it when there is one, else the rasterizer thickens the
// regular one.
//
// A pixel font is drawn on a grid of `pixelGrid()` font pixels to the em: faces come only in
// whole multiples of it (a size in between takes the step below), each its glyphs at the
// grid size in one-bit pixels, scaled up whole; bold doubles every pixel to the right and there
// is no italic. Labels put them on whole font pixels, so every font pixel covers the same square
// of screen pixels.
class Font {
public:
    // Loaded once per engine.
    static std::shared_ptr<Font> Load(const std::string& path);
    static std::shared_ptr<Font> Default();
    static constexpr const char* kDefaultPath = "fonts/DejaVuSans.ttf";

    const std::string& path() const { return path_; }
    const std::string& name() const { return name_; }
    FontFace& Face(int pixelSize, int style = kStyleNormal);
    // The size a face of `pixelSize` is made at (a pixel font's whole multiple; else the size).
    int FaceSize(int pixelSize) const;
    // Font pixels to the em of a pixel font; 0 for a smooth font.
    int pixelGrid() const { return pixelGrid_; }
    // Makes this a pixel font. `sizeStep` (a whole multiple of the grid; 0: the grid) is the
    // step of the sizes at and above it; smaller sizes step by the grid.
    void SetPixelGrid(int fontPixelsPerEm, int sizeStep = 0);

    Font(std::string path, std::string resolved);

private:
    std::string path_;
    std::string resolved_;
    std::string boldFile_;
    std::string name_;
    int generation_ = -1;
    int pixelGrid_ = 0;
    int sizeStep_ = 0;
    std::map<std::pair<int, int>, std::unique_ptr<FontFace>> faces_;
};

// The engine's fonts, glyph pages and rasterizer.
class FontLibrary {
public:
    static FontLibrary& Of(Engine& engine);
    static FontLibrary& Current();

    // The SDL backend installs SDL_ttf here; until then text is measured approximately.
    void SetRasterizer(std::shared_ptr<GlyphRasterizer> r);
    const std::shared_ptr<GlyphRasterizer>& rasterizer() const { return rasterizer_; }
    const std::shared_ptr<GlyphAtlas>& atlas() const { return atlas_; }
    // Bumped when the rasterizer changes; faces made before are remade.
    int generation() const { return generation_; }
    std::shared_ptr<Font> Get(const std::string& path);

    FontLibrary();

private:
    std::shared_ptr<GlyphRasterizer> rasterizer_;
    std::shared_ptr<GlyphRasterizer> fallback_;
    std::shared_ptr<GlyphAtlas> atlas_;
    std::map<std::string, std::shared_ptr<Font>> fonts_;
    int generation_ = 0;
    friend class Font;
};

}  // namespace engine
