/*
 * Checks the colour code from the pure calculations up to the installed collection: mixing by
 * type, conversion between RGB and RYB, rounding to bytes, parsing of a colour text and the lookup
 * through ColorManager. Most tests are tables of inputs and exact results. The last one works on
 * the static UsedColors, which outlives an engine, so it empties that pointer before it starts and
 * again when it ends.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/Assets.h"
#include "game/core/ColorCalculator.h"
#include "game/core/ColorCollection.h"
#include "game/core/ColorManager.h"
#include "tests/support/LogCapture.h"

using engine::Color;
using engine::Color32;
using engine::Vector3;
using C = ColorType;

namespace {

std::string Str(Vector3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
           ")";
}
std::string Str(Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ", " + std::to_string(c.a) + ")";
}
// Compares exactly, without a tolerance, because the conversions are expected to give whole
// numbers.
bool Same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace

TEST(ColorMixing, TheMixingRule) {
    struct Row {
        C a, b, result;
    };
    // Equal types come back unchanged, even None and the random ones, so that check must win over
    // the Gray result. Two different primaries give their mixture, and a mixture with one of its
    // own primaries is already Gray.
    const Row rows[] = {
        {C::Red, C::Red, C::Red},
        {C::None, C::None, C::None},
        {C::RandomRYB, C::RandomRYB, C::RandomRYB},
        {C::White, C::White, C::White},
        {C::Yellow, C::Blue, C::Green},
        {C::Red, C::Yellow, C::Orange},
        {C::Blue, C::Red, C::Purple},
        {C::Orange, C::Yellow, C::Gray},
        {C::Red, C::Orange, C::Gray},
        {C::None, C::Red, C::Gray},
        {C::White, C::Black, C::Gray},
        {C::Green, C::Purple, C::Gray},
        {C::Blue, C::RandomAll, C::Gray},
        {C::Yellow, C::Brown, C::Gray},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ColorManager::MixColorTypes(r.a, r.b), r.result)
            << static_cast<int>(r.a) << "+" << static_cast<int>(r.b);
    }
    // Commutative, and only the three pairs of primaries make something but Gray.
    for (int a = 0; a <= 13; ++a) {
        for (int b = 0; b <= 13; ++b) {
            C m = ColorManager::MixColorTypes(C(a), C(b));
            EXPECT_EQ(m, ColorManager::MixColorTypes(C(b), C(a)));
            // Types 1 to 3 are the primaries. This sweep only asks that two different ones leave
            // that range; which mixture they give is fixed by the table above.
            if (a == b)
                EXPECT_EQ(m, C(a));
            else if (a >= 1 && a <= 3 && b >= 1 && b <= 3)
                EXPECT_GE(static_cast<int>(m), 4);
            else
                EXPECT_EQ(m, C::Gray);
        }
    }
}

TEST(ColorCalculator, RgbToRyb) {
    // Yellow takes the share that red and green have in common: {255, 255, 0} becomes pure yellow
    // {0, 255, 0}, while pure green has to be built from yellow and blue, {0, 255, 255}. Alpha has
    // no place in the result.
    const std::pair<Color32, Vector3> rows[] = {
        {{255, 0, 0, 255}, {255, 0, 0}},
        {{255, 255, 0, 255}, {0, 255, 0}},
        {{0, 0, 255, 255}, {0, 0, 255}},
        {{0, 255, 0, 255}, {0, 255, 255}},
        {{255, 128, 0, 255}, {253, 255, 0}},
        {{128, 0, 128, 255}, {128, 0, 128}},
        {{255, 255, 255, 0}, {255, 255, 255}},
        {{0, 0, 0, 255}, {0, 0, 0}},
        // Single-precision steps: m / n rounded first, then the products.
        {{0, 8, 63, 255}, {0, 7, 62}},
        {{0, 9, 13, 255}, {0, 5, 12}},
    };
    for (const auto& [in, out] : rows) {
        EXPECT_TRUE(Same(ColorCalculator::RGBtoRYB(in), out))
            << Str(in) << " gave " << Str(ColorCalculator::RGBtoRYB(in));
    }
}

TEST(ColorCalculator, RybToRgb) {
    const std::pair<Vector3, Color32> rows[] = {
        {{253, 255, 0}, {255, 128, 0, 255}}, {{0, 255, 155}, {100, 255, 0, 255}},
        {{0, 255, 255}, {0, 255, 0, 255}},   {{255, 255, 255}, {255, 255, 255, 255}},
        {{0, 1, 30}, {0, 1, 29, 255}},       {{0, 1, 53}, {0, 1, 52, 255}},
        {{300, 0, 0}, {255, 0, 0, 255}},  // out of range: clamped, not wrapped
    };
    for (const auto& [in, out] : rows) {
        EXPECT_EQ(ColorCalculator::RYBtoRGB(in), out)
            << Str(in) << " gave " << Str(ColorCalculator::RYBtoRGB(in));
    }
    // Alpha is lost on the way through RYB and comes back as 255, even from 7.
    for (Color32 c : {Color32{255, 128, 0, 7}, Color32{100, 255, 0, 255}}) {
        Color32 back = ColorCalculator::RYBtoRGB(ColorCalculator::RGBtoRYB(c));
        EXPECT_EQ(back, Color32(c.r, c.g, c.b, 255)) << Str(c);
    }
    // No channel leaves 0..255 on the way there and back.
    for (int r = 0; r < 256; r += 5) {
        for (int g = 0; g < 256; g += 3) {
            for (int b = 0; b < 256; b += 7) {
                Vector3 t = ColorCalculator::RGBtoRYB(Color32(r, g, b, 255));
                // A NaN fails these comparisons too, which matters for black, the first colour
                // tried, where a ratio of channels could divide by zero. ASSERT stops at the first
                // bad colour instead of reporting thousands.
                ASSERT_TRUE(t.x <= 255 && t.y <= 255 && t.z <= 255 && t.x >= 0) << r << g << b;
                ASSERT_TRUE(t.x + t.y + t.z >= 0);
            }
        }
    }
}

TEST(ColorCalculator, RealisticMixCopyAndHighest) {
    struct Mix {
        Color32 a, b, result;
    };
    // The average is taken in RYB, not in RGB. Yellow {0, 255, 0} and blue {0, 0, 255} average to
    // {0, 127.5, 127.5}, which is a green of 127; averaging the RGB bytes would have given a gray.
    // Halves are cut off, and the result is opaque whatever the two alphas were.
    const Mix mixes[] = {
        {{255, 0, 0, 255}, {255, 255, 0, 255}, {127, 63, 0, 255}},
        {{255, 255, 0, 255}, {0, 0, 255, 255}, {0, 127, 0, 255}},
        {{255, 0, 0, 10}, {0, 0, 255, 0}, {127, 0, 127, 255}},
    };
    for (const Mix& m : mixes) {
        EXPECT_EQ(ColorCalculator::MixColorsRealistic(m.a, m.b), m.result)
            << Str(ColorCalculator::MixColorsRealistic(m.a, m.b));
    }
    const Color32 x{1, 2, 3, 4};
    // Transparent white as the first colour yields the second one; the next line's colour is
    // returned as it is.
    EXPECT_EQ(ColorCalculator::CopyColor({255, 255, 255, 0}, x), x);
    EXPECT_EQ(ColorCalculator::CopyColor({255, 255, 254, 255}, x), Color32(255, 255, 254, 255));

    // Each channel that equals the maximum is marked with 1, so a tie marks several: {5, 5, 1}
    // gives {1, 1, 0}.
    const std::pair<Vector3, Vector3> highest[] = {{{5, 5, 1}, {1, 1, 0}},
                                                   {{3, 3, 3}, {1, 1, 1}},
                                                   {{0, 2, 1}, {0, 1, 0}},
                                                   {{1, 2, 9}, {0, 0, 1}}};
    for (const auto& [in, out] : highest) {
        EXPECT_TRUE(Same(ColorCalculator::GetHighestRYBColorValueIndex(in), out)) << Str(in);
    }
}

TEST(ColorCalculator, FloatToBytesRoundsHalvesToEven) {
    // Four values land on a half after the multiplication by 255: 127.5 goes up to 128 and 25.5 to
    // 26, but 76.5 goes down to 76 and 178.5 to 178. Values outside 0..1 are clamped first.
    const std::pair<float, int> rows[] = {{0.5f, 128}, {0.3f, 76},  {0.0f, 0},  {1.0f, 255},
                                          {-0.2f, 0},  {1.7f, 255}, {0.1f, 26}, {0.7f, 178}};
    for (auto [v, byte] : rows) {
        EXPECT_EQ(ColorCalculator::ToColor32(Color(v, v, v, v)), Color32(byte, byte, byte, byte))
            << v;
    }
    EXPECT_EQ(ColorCalculator::ToColor(Color32(255, 0, 51, 255)), Color(1.0f, 0.0f, 0.2f, 1.0f));
}

TEST(ColorCollection, TheShippedCollection) {
    const std::string path = engine::Assets::Find("colors/ShopColors.colors");
    ASSERT_FALSE(path.empty());
    auto c = ColorCollection::LoadFile(path);
    ASSERT_TRUE(c);
    // One colour per type from None to Brown, indexed by the type's number; the random types have
    // no entry.
    ASSERT_EQ(c->Colors.size(), 11u);
    EXPECT_EQ(c->Colors[static_cast<int>(C::White)], Color(1, 1, 1, 1));
    for (size_t i = 0; i < c->Colors.size(); ++i) {
        for (size_t j = i + 1; j < c->Colors.size(); ++j)
            EXPECT_NE(c->Colors[i], c->Colors[j]) << i << j;
        EXPECT_EQ(c->Colors[i].a, 1.0f);
    }
}

TEST(ColorCollection, MalformedTexts) {
    // Ten of the eleven names, with Brown left out, so that each case below can append its own
    // last line. None and Black share a colour here, which the parser accepts.
    const std::string full =
        "None 0 0 0 1\nRed 1 0 0 1\nYellow 1 1 0 1\nBlue 0 0 1 1\nOrange 1 .5 0 1\n"
        "Green 0 1 0 1\nPurple .5 0 .5 1\nBlack 0 0 0 1\nWhite 1 1 1 1\nGray .5 .5 .5 1\n";
    std::string error;
    EXPECT_FALSE(ColorCollection::Parse(full, &error));
    EXPECT_EQ(error, "no colour for Brown");
    EXPECT_TRUE(ColorCollection::Parse("# comment\n\n" + full + "Brown .4 .2 0 1\n", &error))
        << error;
    // In order: a number short, one too many, a word for a number, a value above 1, an unknown
    // name, and a name given twice.
    const char* bad[] = {"Brown .4 .2 0\n",     "Brown .4 .2 0 1 1\n", "Brown .4 .2 x 1\n",
                         "Brown .4 .2 0 1.5\n", "Mauve 1 1 1 1\n",     "Red 1 0 0 1\n"};
    for (const char* b : bad) EXPECT_FALSE(ColorCollection::Parse(full + b, &error)) << b;
}

TEST(ColorManager, InstallsItsCollectionForTheWholeProcess) {
    LogCapture log;
    ColorManager::UsedColors.reset();
    EXPECT_EQ(ColorManager::ColorTypeToColor(C::Red), Color(1, 0, 1, 1));  // nothing installed
    EXPECT_EQ(log.lines.back().type, engine::LogType::Error);

    auto collection = std::make_shared<ColorCollection>();
    // The red channel carries the index, so a returned colour tells its type: Brown, number 10,
    // has red 1.0.
    for (int i = 0; i < 11; ++i) collection->Colors.push_back(Color(i / 10.0f, 0, 0, 1));
    {
        engine::Engine e;
        auto* obj = engine::GameObject::Create("Colors");
        // Inactive while it is set up, because Awake installs Colors and must not run before the
        // field is filled.
        obj->SetActive(false);
        auto* manager = obj->AddComponent<ColorManager>();
        manager->Colors = collection;
        obj->SetActive(true);  // Awake
        EXPECT_EQ(ColorManager::UsedColors, collection);
        engine::Destroy(obj);
        e.Frame(1.0 / 60.0);
    }
    EXPECT_EQ(ColorManager::UsedColors, collection);  // stays after the scene is gone
    EXPECT_EQ(ColorManager::ColorTypeToColor(C::Brown), Color(1.0f, 0, 0, 1));
    EXPECT_EQ(ColorManager::ColorTypeToColor(C::None), Color(0, 0, 0, 1));

    // A fixed seed makes the draws below repeatable.
    engine::Random::InitState(7);
    const std::pair<C, std::set<int>> random[] = {{C::RandomRYB, {1, 2, 3}},
                                                  {C::RandomRYBOGP, {1, 2, 3, 4, 5, 6}},
                                                  {C::RandomAll, {1, 2, 3, 4, 5, 6, 7, 8}}};
    for (const auto& [type, allowed] : random) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            // Adding 0.5 rounds to the nearest index, so a product such as 2.9999 is not cut down
            // to 2.
            seen.insert(static_cast<int>(ColorManager::ColorTypeToColor(type).r * 10.0f + 0.5f));
        }
        // Equal sets mean two things: nothing outside the allowed types was drawn, and each
        // allowed type turned up.
        EXPECT_EQ(seen, allowed) << static_cast<int>(type);
    }
    ColorManager::UsedColors.reset();
}
