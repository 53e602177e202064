#pragma once

#include <string>
#include <vector>

#include "engine/render/GlyphRasterizer.h"

struct _TTF_Font;

namespace engine {

// Glyphs from SDL_ttf. Needs no window, so headless runs measure text exactly as the window
// draws it.
class SdlTextRasterizer : public GlyphRasterizer {
public:
    SdlTextRasterizer();
    ~SdlTextRasterizer() override;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    bool ok() const { return ok_; }
    const char* name() const override { return "sdl_ttf"; }
    int OpenFace(const std::string& path, int pixelSize, int style) override;
    FaceMetrics Metrics(int face) override;
    GlyphInfo Glyph(int face, char32_t c) override;
    bool Render(int face, char32_t c, GlyphImage& out) override;
    int Kerning(int face, char32_t left, char32_t right) override;

private:
    _TTF_Font* At(int face) const;
    bool ok_ = false;
    std::vector<_TTF_Font*> faces_;
    std::vector<bool> pixel_;  // drawn as one-bit pixels (a pixel font at its own size)
};

}  // namespace engine
