#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/SdlRenderSetup.h"
#include "engine/core/Engine.h"
#include "engine/platform/Assets.h"
#include "engine/render/Font.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

// Text measured with the bundled font through SDL_ttf (no window needed).
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(InstallSdlText(engine_));
        ASSERT_TRUE(Assets::Exists(Font::kDefaultPath));
    }
    TextSettings Box(float w, float h, int size = 24) {
        TextSettings s;
        s.fontSize = size;
        s.extents = {w, h};
        return s;
    }
    Engine engine_;
};

}  // namespace

TEST(RichText, ParsesColourBoldSizeAndLeavesTheRestAlone) {
    struct Case {
        const char* text;
        std::string plain;
        int spans;
    };
    const Case cases[] = {
        {"<color=#ff0000>red</color> plain", "red plain", 2},
        {"<color=blue>Mira</color>", "Mira", 1},
        {"<color=#00ff0080>half</color>", "half", 1},
        {"<b>bold</b><i>it</i><size=40>big</size>", "bolditbig", 3},
        {"a <wave>b</wave> c", "a <wave>b</wave> c", 1},  // not ours: shown as it stands
        {"x</color>y", "x</color>y", 1},                  // closes nothing
        {"<color=#12>bad</color>", "<color=#12>bad</color>", 1},
        {"<color=#cf7d02>Ada </color>", "Ada ", 1},
        {"1 < 2 > 0", "1 < 2 > 0", 1},
    };
    for (const Case& c : cases) {
        auto spans = ParseRichText(c.text);
        EXPECT_EQ(StripRichText(c.text), c.plain) << c.text;
        EXPECT_EQ(static_cast<int>(spans.size()), c.spans) << c.text;
    }
    auto s = ParseRichText("<color=#00ff0080>half</color>");
    EXPECT_TRUE(s[0].colored);
    EXPECT_NEAR(s[0].color.g, 1.0f, 1e-6);
    EXPECT_NEAR(s[0].color.a, 128 / 255.0f, 1e-6);
    auto nested = ParseRichText("<color=red>a<b>b</b>c</color>d");
    ASSERT_EQ(nested.size(), 4u);
    EXPECT_TRUE(nested[1].bold && nested[1].colored);
    EXPECT_TRUE(!nested[2].bold && nested[2].colored);
    EXPECT_FALSE(nested[3].colored);
    EXPECT_EQ(DecodeUtf8("gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xFF!"), U"gr\u00FC\u00DF \u20AC \uFFFD!");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("\xE2\x82\xAC 5")), "\xE2\x82\xAC 5");
}

TEST_F(TextLayoutTest, WrapsAlignsAndTruncates) {
    const char* sentence = "Customers wish for a potion of a colour and size";
    TextSettings s = Box(220, 400);
    TextLayoutResult r = LayoutText(sentence, s);
    EXPECT_GE(r.lineCount, 3);
    EXPECT_LE(r.width, 220.5f);
    EXPECT_TRUE(r.fits);
    // The same text unwrapped is one wide line.
    Vector2 pref = PreferredTextSize(sentence, s);
    EXPECT_GT(pref.x, 440.0f);
    EXPECT_LT(pref.y, r.height);

    // Centred in a wide box, a short word sits in the middle.
    TextSettings c = Box(400, 60);
    c.alignment = TextAnchor::MiddleCenter;
    TextLayoutResult word = LayoutText("Mix", c);
    ASSERT_FALSE(word.glyphs.empty());
    float left = word.glyphs.front().x, right = word.glyphs.back().x + word.glyphs.back().w;
    EXPECT_NEAR((left + right) / 2, 200, 4);
    float top = word.glyphs.front().y;
    EXPECT_GT(top, 5);
    EXPECT_LT(top, 30);

    // Truncated to the box's height, the lines that do not fit are left out.
    TextSettings t = Box(220, 60);
    t.truncate = true;
    TextLayoutResult cut = LayoutText(sentence, t);
    EXPECT_LT(cut.lineCount, r.lineCount);
    EXPECT_LE(cut.height, 60.5f);
    EXPECT_FALSE(cut.fits);
    for (const PlacedGlyph& g : cut.glyphs) EXPECT_LE(g.y + g.h, 61.0f);

    // Forced line breaks.
    EXPECT_EQ(LayoutText("a\nb\n\nc", Box(400, 400)).lineCount, 4);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    TextSettings s = Box(300, 40);
    s.bestFit = true;
    s.minSize = 8;
    s.maxSize = 60;
    s.wrap = false;
    TextLayoutResult r = LayoutText("1,234,567", s);
    EXPECT_TRUE(r.fits);
    EXPECT_GT(r.fontSize, 12);
    EXPECT_LT(r.fontSize, 60);
    s.fontSize = r.fontSize + 1;
    s.bestFit = false;
    EXPECT_FALSE(LayoutText("1,234,567", s).fits);  // one size up does not
    // The cap holds even when more would fit.
    TextSettings cap = Box(2000, 500);
    cap.bestFit = true;
    cap.maxSize = 30;
    EXPECT_EQ(LayoutText("COMMING SOON", cap).fontSize, 30);
}

TEST_F(TextLayoutTest, TagColoursReachTheGlyphsAndGlyphsAreCached) {
    TextSettings s = Box(600, 60);
    s.color = Color(1, 1, 1, 0.5f);
    TextLayoutResult r = LayoutText("<color=#ff0000>AB</color>CD", s);
    ASSERT_EQ(r.glyphs.size(), 4u);
    EXPECT_EQ(r.glyphs[0].color, Color32(255, 0, 0, 128));  // tag colour, the label's alpha
    EXPECT_EQ(r.glyphs[3].color, Color32(255, 255, 255, 128));
    // Laying out the same characters again draws nothing new into the glyph pages.
    auto& pages = FontLibrary::Current().atlas()->pages();
    ASSERT_FALSE(pages.empty());
    pages[0]->TakeDirty();
    LayoutText("DCBA", s);
    EXPECT_FALSE(pages[0]->dirty());
    LayoutText("Z", s);
    EXPECT_TRUE(pages[0]->dirty());
    // Bold is wider than regular.
    TextSettings b = s;
    b.fontStyle = kStyleBold;
    EXPECT_GT(PreferredTextSize("Wide words", b).x, PreferredTextSize("Wide words", s).x);
}

TEST(TextLayout, MeasuresWithoutAFontRasterizer) {
    Engine e;  // no SDL_ttf: the approximate metric
    TextSettings s;
    s.fontSize = 20;
    s.extents = {100, 100};
    Vector2 size = PreferredTextSize("abcd", s);
    EXPECT_FLOAT_EQ(size.x, 44);  // 4 x 0.55 em
    EXPECT_FLOAT_EQ(size.y, 24);  // 1.2 em
    EXPECT_EQ(LayoutText("abcd abcd abcd", s).lineCount, 2);
}
