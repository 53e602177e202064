#include "engine/render/Font.h"

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/Assets.h"

namespace engine {

// ---------------------------------------------------------------- FontFace

FontFace::FontFace(std::shared_ptr<GlyphRasterizer> r, int handle, std::shared_ptr<GlyphAtlas> a,
                   int size)
    : rasterizer_(std::move(r)), handle_(handle), atlas_(std::move(a)), size_(size) {
    metrics_ = rasterizer_->Metrics(handle_);
}

Glyph& FontFace::Slot(char32_t c) {
    if (c < 128) {
        Glyph& g = ascii_[c];
        if (!asciiKnown_[c]) {
            asciiKnown_[c] = true;
            g.info = rasterizer_->Glyph(handle_, c);
        }
        return g;
    }
    auto [it, added] = others_.try_emplace(c);
    if (added) it->second.info = rasterizer_->Glyph(handle_, c);
    return it->second;
}

const Glyph& FontFace::Measure(char32_t c) {
    Glyph& g = Slot(c);
    if (!g.info.found && c != U'?') return Measure(U'?');
    return g;
}

const Glyph& FontFace::Render(char32_t c) {
    Glyph& g = Slot(c);
    if (!g.info.found && c != U'?') return Render(U'?');
    if (!g.rendered) {
        g.rendered = true;
        GlyphImage img;
        if (rasterizer_->Render(handle_, c, img)) {
            g.slot = atlas_->Add(img);
            g.left = img.left;
            g.top = img.top;
        }
    }
    return g;
}

int FontFace::Kerning(char32_t l, char32_t r) { return rasterizer_->Kerning(handle_, l, r); }

// ---------------------------------------------------------------- Font

Font::Font(std::string path, std::string resolved)
    : path_(std::move(path)), resolved_(std::move(resolved)) {
    std::filesystem::path p(resolved_);
    name_ = p.stem().string();
    std::filesystem::path bold = p.parent_path() / (p.stem().string() + "-Bold" + p.extension().string());
    std::error_code ec;
    if (std::filesystem::is_regular_file(bold, ec)) boldFile_ = bold.string();
}

std::shared_ptr<Font> Font::Load(const std::string& path) { return FontLibrary::Current().Get(path); }

std::shared_ptr<Font> Font::Default() { return Load(kDefaultPath); }

FontFace& Font::Face(int pixelSize, int style) {
    FontLibrary& lib = FontLibrary::Current();
    if (generation_ != lib.generation()) {
        faces_.clear();
        generation_ = lib.generation();
    }
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(pixelSize, style);
    auto it = faces_.find(key);
    if (it != faces_.end()) return *it->second;
    std::string file = resolved_;
    int rasterStyle = style;
    if ((style & kStyleBold) && !boldFile_.empty()) {
        file = boldFile_;
        rasterStyle &= ~kStyleBold;
    }
    std::shared_ptr<GlyphRasterizer> r = lib.rasterizer();
    int handle = r->OpenFace(file, pixelSize, rasterStyle);
    if (handle < 0) {
        if (r != lib.fallback_) {
            Debug::LogWarning("Couldn't open font '" + path_ + "'; text is drawn as boxes");
        }
        r = lib.fallback_;
        handle = r->OpenFace(file, pixelSize, rasterStyle);
    }
    auto face = std::make_unique<FontFace>(r, handle, lib.atlas(), pixelSize);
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

FontLibrary& FontLibrary::Current() { return Of(Engine::Current()); }

void FontLibrary::SetRasterizer(std::shared_ptr<GlyphRasterizer> r) {
    rasterizer_ = r ? std::move(r) : fallback_;
    ++generation_;
}

std::shared_ptr<Font> FontLibrary::Get(const std::string& path) {
    auto it = fonts_.find(path);
    if (it != fonts_.end()) return it->second;
    std::string resolved = Assets::Find(path);  // logs a missing file itself
    auto f = std::make_shared<Font>(path, resolved);
    fonts_[path] = f;
    return f;
}

}  // namespace engine
