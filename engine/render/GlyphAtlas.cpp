/*
 * Packs glyph images into texture pages along horizontal shelves. Page by page, a glyph tries the
 * existing shelves and then a new shelf below them; a new page is opened only when no page has
 * room. Textures and shelf records sit in parallel vectors under the same index, so they must grow
 * together.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

GlyphAtlas::Slot GlyphAtlas::Add(const GlyphImage& img) {
    Slot slot;
    if (img.width <= 0 || img.height <= 0) return slot;
    // Larger images are cropped to 1022 pixels a side, so a glyph with its gap always fits an
    // empty page.
    const int w = std::min(img.width, kPageSize - 2), h = std::min(img.height, kPageSize - 2);
    const int pw = w + 1, ph = h + 1;  // one pixel of air keeps bilinear sampling clean
    int page = -1, x = 0, y = 0;
    for (size_t p = 0; p < state_.size() && page < 0; ++p) {
        Page& st = state_[p];
        for (Shelf& s : st.shelves) {
            // A glyph must fill at least three quarters of the shelf's height, which limits waste:
            // a shelf of 20 takes padded heights 15 to 20.
            if (ph <= s.height && s.x + pw <= kPageSize && ph * 4 >= s.height * 3) {
                page = static_cast<int>(p);
                x = s.x;
                y = s.y;
                s.x += pw;
                break;
            }
        }
        if (page < 0 && st.nextY + ph <= kPageSize) {
            st.shelves.push_back({st.nextY, ph, pw});
            page = static_cast<int>(p);
            x = 0;
            y = st.nextY;
            st.nextY += ph;
        }
    }
    if (page < 0) {
        if (pages_.size() >= 16) {
            Debug::LogWarning("Glyph pages are full; new characters are not drawn");
            return slot;
        }
        pages_.push_back(Texture::Create(kPageSize, kPageSize, {},
                                         "glyphs" + std::to_string(pages_.size()),
                                         FilterMode::Bilinear));
        state_.push_back({});
        page = static_cast<int>(pages_.size()) - 1;
        state_.back().shelves.push_back({0, ph, pw});
        state_.back().nextY = ph;
    }
    // Everything starts at 255, so only the alpha bytes need writing to get white with coverage.
    scratch_.assign(static_cast<size_t>(w) * h * 4, 255);
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            scratch_[(static_cast<size_t>(row) * w + col) * 4 + 3] =
                img.alpha[static_cast<size_t>(row) * img.width + col];
        }
    }
    pages_[page]->SetPixels(x, y, w, h, scratch_.data());
    slot.page = page;
    slot.x = x;
    slot.y = y;
    slot.w = w;
    slot.h = h;
    return slot;
}

}  // namespace engine
