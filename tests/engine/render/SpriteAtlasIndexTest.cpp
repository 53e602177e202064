/*
 * Feeds the atlas index parser good and bad lines, then checks what it keeps, what it reports and
 * that formatting the result gives stable text.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteAtlas.h"

using engine::SpriteAtlas;

// Each field of a line is one whole word: "1.5.5" is no number, and must not let the fields
// after it slide into the places before.
TEST(SpriteAtlasIndex, EveryNumberIsAWholeFiniteWord) {
    // Were "1.5.5" read as 1.5 and .5, the "slid" line would have exactly six numbers and pass as
    // a sprite with every later field shifted by one place.
    const SpriteAtlas::Index index = SpriteAtlas::ParseIndex(
        "# made by hand\n"
        "sheet items.png\n"
        "slid 1.5.5 2 3 4 5\n"
        "nan 1 2 3 4 nan 0\n"
        "inf 1 2 3 4 0.5 inf\n"
        "tail 1 2 3 4 0.5 1x\n"
        "potion 2 4 32 48 0.5 0.9583\r\n"
        "\n"
        "potion 0 0 1 1 0 0\n"
        "empty 0 0 0 4 0 0\n");
    EXPECT_TRUE(index.haveSheet);
    EXPECT_EQ(index.sheet, "items.png");
    ASSERT_EQ(index.sprites.size(), 1u);
    const SpriteAtlas::IndexLine& p = index.sprites[0];
    EXPECT_EQ(p.name, "potion");
    // Lines count from 1, with comments and blank ones included. This line also ends in \r\n, and
    // the \r must not spoil its last number.
    EXPECT_EQ(p.line, 7);
    EXPECT_EQ(p.w, 32.0f);
    // Kept as written in the file; turning it into a pivot measured from the bottom is left to
    // loading.
    EXPECT_EQ(p.pivotY, 0.9583f);
    EXPECT_EQ(index.problems, (std::vector<std::string>{
                                  "line 3: expected 'name x y w h pivot_x pivot_y'",
                                  "line 4: expected 'name x y w h pivot_x pivot_y'",
                                  "line 5: expected 'name x y w h pivot_x pivot_y'",
                                  "line 6: expected 'name x y w h pivot_x pivot_y'",
                                  "line 9: sprite 'potion' is listed twice; the first one counts",
                                  "line 10: sprite 'empty' has an empty or negative rect",
                              }));

    // Comments and refused lines are not written back, so the second parse has nothing to report
    // and formats to the same text.
    const SpriteAtlas::Index back = SpriteAtlas::ParseIndex(SpriteAtlas::FormatIndex(index));
    EXPECT_TRUE(back.problems.empty());
    EXPECT_EQ(SpriteAtlas::FormatIndex(back), SpriteAtlas::FormatIndex(index));
    EXPECT_EQ(SpriteAtlas::FormatIndex(index), "sheet items.png\npotion 2 4 32 48 0.5 0.9583\n");

    EXPECT_FALSE(SpriteAtlas::ParseIndex("potion 1 2 3 4 0 0\n").haveSheet);

    // Nine-slice insets are whole numbers too, and written back as they were read.
    const std::string panels =
        "sheet ui.png\npanel 0 0 48 32 0.5 0.5 border=16,12,8,4\nslid 0 0 8 8 0 0 "
        "border=1.5.5,1,1,1\n";
    const SpriteAtlas::Index ui = SpriteAtlas::ParseIndex(panels);
    ASSERT_EQ(ui.sprites.size(), 1u);
    EXPECT_EQ(ui.sprites[0].border, (engine::SpriteBorder{16, 12, 8, 4}));
    // One bad inset refuses the whole "slid" line, not just its border.
    EXPECT_EQ(ui.problems.size(), 1u);
    EXPECT_EQ(SpriteAtlas::FormatIndex(ui),
              "sheet ui.png\npanel 0 0 48 32 0.5 0.5 border=16,12,8,4\n");
}
