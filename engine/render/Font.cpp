/*
 * Turns a font path, pixel size and style into cached faces, whose glyphs are measured by a
 * rasterizer and drawn into shared atlas pages. The library keeps one Font per path, a Font keeps
 * one FontFace per final size and style, and a face fills its glyph entries on first use.
 * Measuring asks only the rasterizer; rendering also writes to the atlas. A new rasterizer raises
 * a generation number, and a Font that sees the number changed drops its faces, so a FontFace
 * reference must not be held across that.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/Assets.h"

namespace engine {

// ---------------------------------------------------------------- FontFace

namespace {

// Each pixel `scale` x `scale` pixels big, the offsets with it.
void ScaleUp(GlyphImage& img, int scale) {
    if (scale <= 1 || img.width <= 0 || img.height <= 0) return;
    GlyphImage big;
    big.width = img.width * scale;
    big.height = img.height * scale;
    big.left = img.left * scale;
    big.top = img.top * scale;
    big.alpha.resize(static_cast<size_t>(big.width) * big.height);
    // Integer division repeats source pixels instead of blending them: at scale 3, target columns
    // 0 to 2 read source column 0 and columns 3 to 5 read column 1.
    for (int y = 0; y < big.height; ++y) {
        const std::uint8_t* from = &img.alpha[static_cast<size_t>(y / scale) * img.width];
        std::uint8_t* to = &big.alpha[static_cast<size_t>(y) * big.width];
        for (int x = 0; x < big.width; ++x) to[x] = from[x / scale];
    }
    img = std::move(big);
}

// Every pixel doubled one pixel to the right: a bold that stays on the grid.
void Thicken(GlyphImage& img) {
    if (img.width <= 0 || img.height <= 0) return;
    GlyphImage wide = img;
    wide.width = img.width + 1;
    wide.alpha.assign(static_cast<size_t>(wide.width) * wide.height, 0);
    for (int y = 0; y < img.height; ++y) {
        // Each target pixel takes the stronger of its source pixel and the one to the left, so a
        // row 0, 255, 0 becomes 0, 255, 255, 0. The extra column has no source pixel of its own,
        // hence the bounds checks.
        for (int x = 0; x < wide.width; ++x) {
            const size_t row = static_cast<size_t>(y) * img.width;
            const std::uint8_t here = x < img.width ? img.alpha[row + x] : 0;
            const std::uint8_t left = x > 0 ? img.alpha[row + x - 1] : 0;
            wide.alpha[static_cast<size_t>(y) * wide.width + x] = std::max(here, left);
        }
    }
    img = std::move(wide);
}

}  // namespace

FontFace::FontFace(std::shared_ptr<GlyphRasterizer> r, int handle, std::shared_ptr<GlyphAtlas> a,
                   int size, int scale, bool thicken)
    : rasterizer_(std::move(r)),
      handle_(handle),
      atlas_(std::move(a)),
      size_(size),
      scale_(std::max(1, scale)),
      thicken_(thicken) {
    // The rasterizer reports the unscaled face, so its line metrics have to grow by the same
    // factor as the glyph pictures.
    metrics_ = rasterizer_->Metrics(handle_);
    metrics_.ascent *= scale_;
    metrics_.descent *= scale_;
    metrics_.lineSkip *= scale_;
}

Glyph& FontFace::Slot(char32_t c) {
    auto look = [this](Glyph& g, char32_t ch) {
        g.info = rasterizer_->Glyph(handle_, ch);
        // The extra pixel of a thickened glyph is a font pixel, so it is added before scaling: an
        // advance of 6 at scale 3 becomes (6 + 1) * 3 = 21. A space has no ink to widen and keeps
        // its advance.
        if (thicken_ && g.info.found && ch != U' ') g.info.advance += 1;
        g.info.advance *= scale_;
        g.info.minX *= scale_;
    };
    if (c < 128) {
        Glyph& g = ascii_[c];
        if (!asciiKnown_[c]) {
            asciiKnown_[c] = true;
            look(g, c);
        }
        return g;
    }
    // References into an unordered_map survive later insertions, so a Glyph handed out earlier
    // stays valid while other characters are added.
    auto [it, added] = others_.try_emplace(c);
    if (added) look(it->second, c);
    return it->second;
}

const Glyph& FontFace::Measure(char32_t c) {
    Glyph& g = Slot(c);
    // A missing character borrows the entry of '?'. The test on c ends the recursion when the font
    // lacks '?' too; that entry is then returned as it is.
    if (!g.info.found && c != U'?') return Measure(U'?');
    return g;
}

const Glyph& FontFace::Render(char32_t c) {
    Glyph& g = Slot(c);
    if (!g.info.found && c != U'?') return Render(U'?');
    if (!g.rendered) {
        // Set before the attempt, so a character without a picture, or one the atlas refused, is
        // not tried again; its slot keeps page -1.
        g.rendered = true;
        GlyphImage img;
        if (rasterizer_->Render(handle_, c, img)) {
            // Thickening comes before scaling, so the bold grows by one font pixel; the other way
            // round it would grow by one screen pixel and leave the grid.
            if (thicken_) Thicken(img);
            ScaleUp(img, scale_);
            g.slot = atlas_->Add(img);
            g.left = img.left;
            g.top = img.top;
        }
    }
    return g;
}

int FontFace::Kerning(char32_t l, char32_t r) {
    return rasterizer_->Kerning(handle_, l, r) * scale_;
}

// ---------------------------------------------------------------- Font

Font::Font(std::string path, std::string resolved)
    : path_(std::move(path)), resolved_(std::move(resolved)) {
    std::filesystem::path p(resolved_);
    name_ = p.stem().string();
    // "DejaVuSans.ttf" looks for "DejaVuSans-Bold.ttf" in the same folder. The error_code overload
    // below makes a failed lookup count as no bold file instead of throwing.
    std::filesystem::path bold =
        p.parent_path() / (p.stem().string() + "-Bold" + p.extension().string());
    std::error_code ec;
    if (std::filesystem::is_regular_file(bold, ec)) boldFile_ = bold.string();
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    return FontLibrary::Current().Get(path);
}

std::shared_ptr<Font> Font::Default() {
    return Load(kDefaultPath);
}

int Font::FaceSize(int pixelSize) const {
    pixelSize = std::clamp(pixelSize, 1, 512);
    // With a grid of 8 and a step of 16, size 40 gives 32, size 12 gives 8, and size 5 is raised
    // to 8, since a pixel font can't go below one grid.
    if (pixelGrid_ <= 0) return pixelSize;
    if (pixelSize >= sizeStep_) return pixelSize / sizeStep_ * sizeStep_;
    return std::max(1, pixelSize / pixelGrid_) * pixelGrid_;
}

void Font::SetPixelGrid(int fontPixelsPerEm, int sizeStep) {
    const int grid = std::max(0, fontPixelsPerEm);
    // The step is rounded down to a multiple of the grid and is at least one grid: with a grid of
    // 8, a step of 20 becomes 16 and 0 becomes 8.
    const int step = grid > 0 ? std::max(1, sizeStep / grid) * grid : 0;
    if (grid == pixelGrid_ && step == sizeStep_) return;
    pixelGrid_ = grid;
    sizeStep_ = step;
    // Cached faces were built with the old scale. Clearing destroys them, so references returned
    // by Face end here.
    faces_.clear();
}

FontFace& Font::Face(int pixelSize, int style) {
    FontLibrary& lib = FontLibrary::Current();
    if (generation_ != lib.generation()) {
        faces_.clear();
        generation_ = lib.generation();
    }
    pixelSize = FaceSize(pixelSize);
    // Keyed by the adjusted size, so requests that round to the same size share one face and its
    // glyphs.
    auto key = std::make_pair(pixelSize, style);
    auto it = faces_.find(key);
    if (it != faces_.end()) return *it->second;
    std::string file = resolved_;
    int rasterStyle = style;
    if ((style & kStyleBold) && !boldFile_.empty()) {
        file = boldFile_;
        // The file is bold already; leaving the bit set would ask for emboldening on top of it.
        rasterStyle &= ~kStyleBold;
    }
    // Thickened or slanted pixels leave the grid: a pixel font has only the styles it has files
    // for.
    // Slanted pixels leave the grid; a pixel font's bold (without a file of its own) is every
    // pixel doubled to the right.
    const bool thicken = pixelGrid_ > 0 && (rasterStyle & kStyleBold);
    if (pixelGrid_ > 0) rasterStyle = (rasterStyle & ~(kStyleBold | kStyleItalic)) | kStylePixel;
    // FaceSize returned a multiple of the grid, so both divisions are exact: size 32 on a grid of
    // 8 gives scale 4 and a raster size of 8. A smooth font keeps scale 1 and its full size.
    const int scale = pixelGrid_ > 0 ? pixelSize / pixelGrid_ : 1;
    const int rasterSize = pixelSize / scale;
    std::shared_ptr<GlyphRasterizer> r = lib.rasterizer();
    int handle = r->OpenFace(file, rasterSize, rasterStyle);
    if (handle < 0) {
        if (r != lib.fallback_) {
            Debug::LogWarning("Couldn't open font '" + path_ + "'; text is drawn as boxes");
        }
        // A handle means something only to the rasterizer that issued it, so both are replaced
        // together. The approximate one reads no file and accepts any path.
        r = lib.fallback_;
        handle = r->OpenFace(file, rasterSize, rasterStyle);
    }
    auto face = std::make_unique<FontFace>(r, handle, lib.atlas(), pixelSize, scale, thicken);
    FontFace& ref = *face;
    faces_[key] = std::move(face);
    return ref;
}

// ---------------------------------------------------------------- FontLibrary

FontLibrary::FontLibrary()
    : rasterizer_(std::make_shared<ApproximateRasterizer>()),
      fallback_(rasterizer_),
      atlas_(std::make_shared<GlyphAtlas>()) {}

FontLibrary& FontLibrary::Of(Engine& engine) {
    if (FontLibrary* l = engine.Service<FontLibrary>()) return *l;
    return *engine.SetService(std::make_shared<FontLibrary>());
}

FontLibrary& FontLibrary::Current() {
    return Of(Engine::Current());
}

void FontLibrary::SetRasterizer(std::shared_ptr<GlyphRasterizer> r) {
    // Null goes back to the approximate rasterizer, so rasterizer_ is not left empty.
    rasterizer_ = r ? std::move(r) : fallback_;
    ++generation_;
}

std::shared_ptr<Font> FontLibrary::Get(const std::string& path) {
    auto it = fonts_.find(path);
    if (it != fonts_.end()) return it->second;
    std::string resolved = Assets::Find(path);  // logs a missing file itself
    // The Font is cached under the path as given even when the file wasn't found, so the search
    // runs once per path.
    auto f = std::make_shared<Font>(path, resolved);
    fonts_[path] = f;
    return f;
}

}  // namespace engine
