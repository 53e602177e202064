// A pixel font (the HUD's Unifont, 16 font pixels to the em) drawn through SDL_ttf: whole
// multiples of its grid only, every font pixel a solid square, every glyph on the grid.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/SdlRenderSetup.h"
#include "engine/core/Engine.h"
#include "engine/platform/Assets.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

constexpr const char* kPixelFont = "fonts/unifont.otf";

class PixelFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoot(FM_SOURCE_DIR "/assets");
        ASSERT_TRUE(InstallSdlText(engine_));
        ASSERT_TRUE(Assets::Exists(kPixelFont));
        font_ = Font::Load(kPixelFont);
        font_->SetPixelGrid(16, 48);
    }
    void TearDown() override { Assets::SetRoot(""); }

    // The alpha byte at (x, y) of a glyph page.
    std::uint8_t AlphaAt(int page, int x, int y) {
        const auto& tex = FontLibrary::Current().atlas()->pages()[static_cast<size_t>(page)];
        return tex->GetPixel(x, y).a;
    }

    Engine engine_;
    std::shared_ptr<Font> font_;
};

}  // namespace

// Sizes from the step up come in steps (48, 96: whole screen pixels at 720 and 1080 lines); below
// it in whole multiples of the grid.
TEST_F(PixelFontTest, FacesComeInWholeMultiplesOfTheGrid) {
    struct Case {
        int asked, made;
    };
    for (Case c : {Case{48, 48},
                   {47, 32},
                   {40, 32},
                   {16, 16},
                   {10, 16},
                   {95, 48},
                   {96, 96},
                   {100, 96},
                   {150, 144}}) {
        EXPECT_EQ(font_->FaceSize(c.asked), c.made) << c.asked;
        EXPECT_EQ(font_->Face(c.asked).size(), c.made) << c.asked;
    }
    // A face is the grid-size face scaled whole: metrics and advances three times over at 48.
    FontFace& small = font_->Face(16);
    FontFace& big = font_->Face(48);
    EXPECT_EQ(big.metrics().ascent, 3 * small.metrics().ascent);
    EXPECT_EQ(big.metrics().lineSkip, 3 * small.metrics().lineSkip);
    for (char32_t c : std::u32string(U"G0:é")) {
        EXPECT_EQ(big.Measure(c).info.advance, 3 * small.Measure(c).info.advance);
    }
    // Bold is one font pixel wider; italic is the regular face.
    EXPECT_EQ(font_->Face(48, kStyleBold).Measure(U'W').info.advance,
              big.Measure(U'W').info.advance + 3);
    EXPECT_EQ(font_->Face(48, kStyleItalic).Measure(U'W').info.advance,
              big.Measure(U'W').info.advance);
    // A smooth font keeps every size.
    EXPECT_EQ(Font::Default()->FaceSize(47), 47);
}

TEST_F(PixelFontTest, GlyphsAreSolidSquaresOnTheGrid) {
    TextSettings s;
    s.font = font_;
    s.fontSize = 48;
    s.alignment = TextAnchor::MiddleCenter;
    s.extents = {401.0f, 107.0f};  // centring in odd sizes must not leave the grid
    for (const char* text :
         {"Got it! 03:00", "Größe ¿Año?", "Настройки 设置", "Settings", "0 (+0)"}) {
        s.bestFit = std::string(text) == "Settings";
        s.fontStyle = std::string(text) == "0 (+0)" ? kStyleBold : kStyleNormal;
        s.minSize = 32;
        s.maxSize = 48;
        TextLayoutResult r = LayoutText(text, s);
        ASSERT_EQ(r.fontSize, 48);
        ASSERT_FALSE(r.glyphs.empty());
        float lastRight = -1e9f;
        for (const PlacedGlyph& g : r.glyphs) {
            for (float v : {g.x, g.y, g.w, g.h}) {
                EXPECT_EQ(static_cast<int>(v) % 3, 0) << text << ": " << v;
            }
            EXPECT_GE(g.x, lastRight - 0.01f) << text << ": glyphs overlap";
            lastRight = g.x + g.w;
            // Every 3 x 3 block of the glyph's picture is one fully covered or empty pixel.
            const int x0 = static_cast<int>(g.u0 * GlyphAtlas::kPageSize + 0.5f);
            const int y0 = static_cast<int>(g.v0 * GlyphAtlas::kPageSize + 0.5f);
            int mixed = 0;
            for (int y = 0; y < static_cast<int>(g.h); ++y) {
                for (int x = 0; x < static_cast<int>(g.w); ++x) {
                    const std::uint8_t a = AlphaAt(g.page, x0 + x, y0 + y);
                    const std::uint8_t corner = AlphaAt(g.page, x0 + x / 3 * 3, y0 + y / 3 * 3);
                    if ((a != 0 && a != 255) || a != corner) ++mixed;
                }
            }
            EXPECT_EQ(mixed, 0) << text;
        }
    }
}
