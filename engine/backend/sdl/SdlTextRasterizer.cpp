/*
 * Opens fonts with SDL_ttf and turns single characters into metrics and cropped alpha pictures.
 * OpenFace hands out an index that the other calls take as `face`; At checks it, so an unknown
 * index leads to default metrics, a failed render or zero kerning. Faces stay open until the
 * rasterizer is destroyed.
 */
#include "engine/backend/sdl/SdlTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

SdlTextRasterizer::SdlTextRasterizer() {
    ok_ = TTF_Init() == 0;
    if (!ok_) Debug::LogError(std::string("SDL_ttf didn't start: ") + TTF_GetError());
}

SdlTextRasterizer::~SdlTextRasterizer() {
    // Fonts must be closed before TTF_Quit, which shuts down the library they depend on. TTF_Quit
    // is called only to match a successful TTF_Init.
    for (TTF_Font* f : faces_) {
        if (f) TTF_CloseFont(f);
    }
    if (ok_) TTF_Quit();
}

TTF_Font* SdlTextRasterizer::At(int face) const {
    return face >= 0 && face < static_cast<int>(faces_.size()) ? faces_[face] : nullptr;
}

// Returns -1 if SDL_ttf didn't start or the file can't be opened. Faces are never removed, so an
// index stays valid, but each call opens a new face even for the same path and size.
int SdlTextRasterizer::OpenFace(const std::string& path, int pixelSize, int style) {
    if (!ok_) return -1;
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) return -1;
    int ttfStyle = TTF_STYLE_NORMAL;
    if (style & kStyleBold) ttfStyle |= TTF_STYLE_BOLD;
    if (style & kStyleItalic) ttfStyle |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(f, ttfStyle);
    // A pixel font is opened at its own grid size and drawn in one-bit pixels, with the hinting
    // that snaps its outlines to that grid.
    const bool pixel = (style & kStylePixel) != 0;
    TTF_SetFontHinting(f, pixel ? TTF_HINTING_MONO : TTF_HINTING_LIGHT);
    TTF_SetFontKerning(f, 1);
    faces_.push_back(f);
    // Must grow together with faces_, because Render looks up both with the same index.
    pixel_.push_back(pixel);
    return static_cast<int>(faces_.size()) - 1;
}

FaceMetrics SdlTextRasterizer::Metrics(int face) {
    FaceMetrics m;
    if (TTF_Font* f = At(face)) {
        m.ascent = TTF_FontAscent(f);
        // SDL_ttf gives the descent as a negative distance from the baseline; -4 is stored as 4.
        m.descent = -TTF_FontDescent(f);
        m.lineSkip = TTF_FontLineSkip(f);
    }
    return m;
}

GlyphInfo SdlTextRasterizer::Glyph(int face, char32_t c) {
    GlyphInfo g;
    TTF_Font* f = At(face);
    // A character the font lacks returns the default GlyphInfo, without `found` being set here.
    if (!f || !TTF_GlyphIsProvided32(f, static_cast<Uint32>(c))) return g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    if (TTF_GlyphMetrics32(f, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &adv) != 0) {
        return g;
    }
    g.found = true;
    g.advance = adv;
    g.minX = minx;
    return g;
}

// Draws the glyph, finds the smallest box around its ink and copies that box's alpha. Returns
// false and leaves `out` untouched if drawing fails or there is no ink, as with a space.
bool SdlTextRasterizer::Render(int face, char32_t c, GlyphImage& out) {
    TTF_Font* f = At(face);
    if (!f) return false;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = pixel_[static_cast<size_t>(face)]
                         ? TTF_RenderGlyph32_Solid(f, static_cast<Uint32>(c), white)
                         : TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(c), white);
    if (!s) return false;
    // The picture starts at the pen (or where the ink reaches left of it) and at the line's top.
    GlyphInfo info = Glyph(face, c);
    int originX = std::min(0, info.minX);
    SDL_Surface* argb = s;
    // The solid renderer produces a palette surface. Converting to ARGB8888 puts alpha in the top
    // byte of each pixel for both renderers.
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (!argb) return false;
    }
    SDL_LockSurface(argb);
    // The box starts inside out, so x1 stays below x0 if no pixel has any alpha.
    int x0 = argb->w, x1 = -1, y0 = argb->h, y1 = -1;
    auto alphaAt = [&](int x, int y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch);
        return static_cast<std::uint8_t>(row[x] >> 24);
    };
    for (int y = 0; y < argb->h; ++y) {
        for (int x = 0; x < argb->w; ++x) {
            if (alphaAt(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    bool any = x1 >= x0;
    if (any) {
        // Both edges are inclusive: ink from column 3 to 9 is 9 - 3 + 1 = 7 wide.
        out.width = x1 - x0 + 1;
        out.height = y1 - y0 + 1;
        // Cropping removed x0 columns, so they are added back: originX = -2 with x0 = 0 gives -2,
        // and originX = 0 with x0 = 3 gives 3.
        out.left = originX + x0;
        out.top = y0;
        out.alpha.resize(static_cast<size_t>(out.width) * out.height);
        for (int y = 0; y < out.height; ++y) {
            for (int x = 0; x < out.width; ++x) {
                out.alpha[static_cast<size_t>(y) * out.width + x] = alphaAt(x0 + x, y0 + y);
            }
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return any;
}

int SdlTextRasterizer::Kerning(int face, char32_t l, char32_t r) {
    TTF_Font* f = At(face);
    return f ? TTF_GetFontKerningSizeGlyphs32(f, static_cast<Uint32>(l), static_cast<Uint32>(r))
             : 0;
}

}  // namespace engine
