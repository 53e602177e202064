#pragma once

#include <memory>
#include <vector>

#include "engine/render/GlyphRasterizer.h"
#include "engine/render/Texture.h"

namespace engine {

// Pages of 1024 x 1024 pixels holding rendered glyphs (white, coverage in alpha), packed in
// shelves. Every label draws from these pages, so changing text only adds glyphs not seen yet.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    struct Slot {
        int page = -1;
        int x = 0, y = 0, w = 0, h = 0;
    };
    Slot Add(const GlyphImage& image);
    const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }

private:
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int nextY = 0;
    };
    std::vector<std::shared_ptr<Texture>> pages_;
    std::vector<Page> state_;
    std::vector<std::uint8_t> scratch_;
};

}  // namespace engine
