/*
 * Holds an image's size, identity and, when it was made in code, its pixels, and tracks which
 * rectangle of them changed. File textures come out of Load with no pixels, so the setters do
 * nothing on them and GetPixel returns transparent black. Pixel writes go through MarkDirty, which
 * grows one bounding rectangle until TakeDirty hands it over and clears it.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/platform/Assets.h"
#include "engine/render/PngInfo.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> g_nextTextureId{1};  // identity only, never reset
}

Texture::Texture(std::string name, std::string path, int width, int height)
    : name_(std::move(name)),
      path_(std::move(path)),
      width_(std::max(0, width)),
      height_(std::max(0, height)),
      id_(g_nextTextureId++) {}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    std::string resolved = Assets::Find(path);  // logs a missing file itself
    if (resolved.empty()) return nullptr;
    PngInfo info = ReadPngInfo(resolved);
    if (!info.ok) {
        Debug::LogError("Couldn't load texture '" + path + "': " + info.error);
        return nullptr;
    }
    // The name stays the path as asked for, while path() gives the resolved one. If a render
    // device is present it must accept the texture, or the caller gets nullptr.
    auto t = std::make_shared<Texture>(path, resolved, info.width, info.height);
    if (RenderSystem* rs = RenderSystem::TryCurrent()) {
        if (RenderDevice* d = rs->device(); d && !d->Prepare(t)) return nullptr;
    }
    return t;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::vector<std::uint8_t> rgba,
                                         std::string name, FilterMode filter) {
    auto t = std::make_shared<Texture>(std::move(name), std::string(), width, height);
    t->filterMode = filter;
    size_t bytes = static_cast<size_t>(t->width_) * static_cast<size_t>(t->height_) * 4;
    if (rgba.size() != bytes) {
        if (!rgba.empty()) {
            Debug::LogWarning("Texture '" + t->name_ + "': pixel data has the wrong size");
        }
        // Missing or wrongly sized data becomes transparent black of the right size, so a bounds
        // check against width and height is enough to index pixels_.
        rgba.assign(bytes, 0);
    }
    t->pixels_ = std::move(rgba);
    // An empty pixels_ marks a file texture, so a zero-sized one keeps a spare pixel that GetPixel
    // and SetPixel never reach.
    if (bytes == 0) t->pixels_.assign(4, 0);  // keep code-made textures recognisable
    t->MarkDirty(0, 0, t->width_, t->height_);
    return t;
}

Color32 Texture::GetPixel(int x, int y) const {
    if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
    MarkDirty(x, y, 1, 1);
}

void Texture::SetPixels(int x, int y, int w, int h, const std::uint8_t* rgba) {
    if (pixels_.empty() || w <= 0 || h <= 0) return;
    for (int row = 0; row < h; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= height_) continue;
        for (int col = 0; col < w; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= width_) continue;
            // The source offset uses the unclipped row and column, so a block hanging over an edge
            // loses its outside part without shifting the rest.
            std::memcpy(&pixels_[(static_cast<size_t>(ty) * width_ + tx) * 4],
                        rgba + (static_cast<size_t>(row) * w + col) * 4, 4);
        }
    }
    MarkDirty(x, y, w, h);
}

void Texture::Fill(Color32 c) {
    if (pixels_.empty()) return;
    for (size_t i = 0; i + 3 < pixels_.size(); i += 4) {
        pixels_[i] = c.r;
        pixels_[i + 1] = c.g;
        pixels_[i + 2] = c.b;
        pixels_[i + 3] = c.a;
    }
    MarkDirty(0, 0, width_, height_);
}

void Texture::MarkDirty(int x, int y, int w, int h) {
    int x0 = std::clamp(x, 0, width_), y0 = std::clamp(y, 0, height_);
    int x1 = std::clamp(x + w, 0, width_), y1 = std::clamp(y + h, 0, height_);
    if (x1 <= x0 || y1 <= y0) return;
    // Merges with the pending rectangle, using exclusive right and bottom edges. On a 10 x 10
    // texture with (1, 1, 1, 1) pending, marking (8, 2, 5, 1) clips to x 8..10 and y 2..3 and
    // leaves (1, 1, 9, 2).
    if (dirtyW_ > 0) {
        x0 = std::min(x0, dirtyX_);
        y0 = std::min(y0, dirtyY_);
        x1 = std::max(x1, dirtyX_ + dirtyW_);
        y1 = std::max(y1, dirtyY_ + dirtyH_);
    }
    dirtyX_ = x0;
    dirtyY_ = y0;
    dirtyW_ = x1 - x0;
    dirtyH_ = y1 - y0;
}

// The region is forgotten once returned, so the caller must use it; a second call gives an empty
// one.
Texture::Region Texture::TakeDirty() {
    Region r{dirtyX_, dirtyY_, dirtyW_, dirtyH_};
    dirtyX_ = dirtyY_ = dirtyW_ = dirtyH_ = 0;
    return r;
}

}  // namespace engine
