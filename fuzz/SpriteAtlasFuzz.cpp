/*
 * Parses arbitrary text as a sprite index, checks the rectangles it accepts, then formats the
 * index and parses that to check that nothing changes. Problems are tolerated in the first parse
 * but not in the second.
 */
#include "engine/render/SpriteAtlas.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

int SpriteAtlasInput(const std::uint8_t* data, std::size_t size) {
    using engine::SpriteAtlas;
    const SpriteAtlas::Index index = SpriteAtlas::ParseIndex(Text(data, size));
    for (const SpriteAtlas::IndexLine& l : index.sprites) {
        // Zero is allowed as a position but not as a size: x 0 with w 1 passes, w 0 fails.
        FUZZ_CHECK(l.w > 0 && l.h > 0 && l.x >= 0 && l.y >= 0);
    }
    if (!index.haveSheet) {
        FUZZ_CHECK(index.sprites.empty());
        return 0;
    }
    // Written back, the index reads as the same sprites, with nothing left out.
    const std::string written = SpriteAtlas::FormatIndex(index);
    const SpriteAtlas::Index back = SpriteAtlas::ParseIndex(written);
    FUZZ_CHECK(back.haveSheet && back.sheet == index.sheet);
    FUZZ_CHECK(back.problems.empty());
    // Counts are compared first because the loop indexes both lists up to the size of the second.
    FUZZ_CHECK(back.sprites.size() == index.sprites.size());
    for (size_t i = 0; i < back.sprites.size(); ++i) {
        const auto& a = index.sprites[i];
        const auto& b = back.sprites[i];
        FUZZ_CHECK(a.name == b.name && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h &&
                   a.pivotX == b.pivotX && a.pivotY == b.pivotY && a.border == b.border);
    }
    FUZZ_CHECK(SpriteAtlas::FormatIndex(back) == written);
    return 0;
}

}  // namespace fuzz
