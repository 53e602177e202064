// The shop's price rule and its data file: the prices of the rule's examples, no overflow, the
// shipped table read without a fault, every alias in every language, and every shop
// achievement reachable with what the table sells.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/Assets.h"
#include "game/menus/ShopItemInfo.h"
#include "game/menus/ShopItemTable.h"
#include "game/round/AchievementManager.h"
#include "tests/support/LogCapture.h"

namespace {

// The slot k places after the first of its group. This relies on the slots of a group having
// consecutive values.
SAVECONSTS After(SAVECONSTS first, int k) {
    return static_cast<SAVECONSTS>(static_cast<int>(first) + k);
}

}  // namespace

// The first purchase costs the base. After that the price is base x factor x (count + 1),
// truncated: 100 x 1.5 x 2 = 300 after one purchase, 10 x 1.25 x 3 = 37.5, so 37, after two.
// Results beyond the int range stop at INT_MAX, and the last row also makes count + 1 too large
// for an int.
TEST(ShopPrice, FollowsTheRuleAndNeverOverflows) {
    struct Row {
        int base;
        float factor;
        int count;
        int price;
    };
    const Row rows[] = {
        {100, 1.5f, 0, 100},
        {100, 1.5f, 1, 300},
        {100, 1.5f, 2, 450},  // the first is the base
        {10, 1.25f, 1, 25},
        {10, 1.25f, 2, 37},  // 37.5 truncated
        {100, 1.0f, 3, 400},
        {40, 0.0f, 9, 40},  // factor 0: fixed
        {-1, 1.0f, 2, -1},  // coming soon stays
        {1000000000, 2.0f, 1000, INT_MAX},
        {INT_MAX, 1.0f, INT_MAX, INT_MAX},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ShopItemInfo::PriceAfter(r.base, r.factor, r.count), r.price)
            << r.base << " x " << r.factor << " after " << r.count;
    }
}

TEST(ShopTable, TheShippedTableReadsWholeAndMakesEveryShopAchievementReachable) {
    // Reads the real asset folder of the source tree, not a copy made for the test. The root is
    // cleared again right after loading.
    engine::Assets::SetRoot(FM_SOURCE_DIR "/assets");
    const ShopItemTable table = ShopItemTable::Load();
    engine::Assets::SetRoot("");
    // front() is evaluated only if the check fails, when there is at least one error to show.
    EXPECT_TRUE(table.errors.empty()) << table.errors.front();
    ASSERT_FALSE(table.entries.empty());
    for (int k = 0; k < 10; ++k) {
        const auto* station = table.Find(After(SAVECONSTS::SHOP_OBJECT_0, k));
        ASSERT_NE(station, nullptr) << "station " << k;
        // If the table sold fewer levels than the achievement asks for, it could never be earned.
        // A price of -1, the mark for coming soon, would block it in the same way.
        EXPECT_GE(station->maximum, AchievementManager::StationLevels[static_cast<size_t>(k)]);
        EXPECT_NE(station->price, -1);
        const auto* deco = table.Find(After(SAVECONSTS::SHOP_DECORATION_0, k));
        ASSERT_NE(deco, nullptr) << "decoration " << k;
        EXPECT_GE(deco->maximum, AchievementManager::DecorationLevels[static_cast<size_t>(k)]);
        EXPECT_NE(deco->price, -1);
    }
    // Starts at 1: no entry is asked for skin 0.
    for (int k = 1; k < AchievementManager::SkinCount; ++k) {
        const auto* skin = table.Find(After(SAVECONSTS::PLAYER_SKIN_0, k));
        ASSERT_NE(skin, nullptr) << "skin " << k;
        EXPECT_NE(skin->price, -1);
    }
    // Every alias the table names is in every language's file.
    for (const char* language : {"English", "German", "ChineseSimplified", "Russian", "Spanish"}) {
        // Opened directly by path, because the asset root is empty again by now.
        std::ifstream in(std::string(FM_SOURCE_DIR "/assets/loca/") + language + ".txt");
        std::stringstream text;
        text << in.rdbuf();
        // The added line break lets an alias on the first line match like the others. Searching
        // for line break, alias and bar finds whole aliases only, so @A is not mistaken for the
        // start of @AB.
        const std::string file = "\n" + text.str();
        for (const auto& e : table.entries) {
            std::vector<std::string> aliases = e.tooltipsByRemaining;
            aliases.push_back(e.nameAlias);
            if (!e.tooltipAlias.empty()) aliases.push_back(e.tooltipAlias);
            for (const std::string& alias : aliases) {
                EXPECT_NE(file.find("\n" + alias + "|"), std::string::npos)
                    << alias << " missing in " << language;
            }
        }
    }
}

TEST(ShopTable, LinesThatCannotBeReadAreReportedAndLeftOut) {
    // Put before every faulty line. It takes SHOP_OBJECT_0, which gives the line sold twice
    // something to clash with, and it makes the faulty line number 2.
    const char* good = "station SHOP_OBJECT_0 20 1 3 2 @A @B stations:station_chest_empty\n";
    // Among the lines without a remark, one needs the very slot it sells, one has tips without a
    // tipslot, one gives a tint that is not a hex colour and one uses an unknown key.
    const std::string bad[] = {
        "shelf SHOP_OBJECT_1 20 1 3 2 @A @B stations:x",        // group
        "station SHOP_DECORATION_1 20 1 3 2 @A @B stations:x",  // slot of another group
        "station 54 20 1 3 2 @A @B stations:x",                 // a bare number
        "station SHOP_OBJECT_1 -2 1 3 2 @A @B stations:x",      // price
        "station SHOP_OBJECT_1 20 -1 3 2 @A @B stations:x",     // factor
        "station SHOP_OBJECT_1 20 nan 3 2 @A @B stations:x",    // factor
        "station SHOP_OBJECT_1 20 1 0 2 @A @B stations:x",      // maximum
        "skin PLAYER_SKIN_2 20 0 2 2 @A @B stations:x",         // a skin is bought once
        "skill SHOP_SKILL_2 20 0 1 2 @A - ui:x",                // a skill needs levels
        "station SHOP_OBJECT_1 20 1 3 14 @A @B stations:x",     // unlock level
        "station SHOP_OBJECT_0 20 1 3 2 @A @B stations:x",      // sold twice
        "station SHOP_OBJECT_1 20 1 3 2 A @B stations:x",       // not an alias
        "station SHOP_OBJECT_1 20 1 3 2 @A @B sprites:x",       // atlas
        "station SHOP_OBJECT_1 20 1 3 2 @A @B stations:x needs=SHOP_OBJECT_1",
        "station SHOP_OBJECT_1 20 1 3 2 @A @B stations:x bycount=items:a,items:b",
        "station SHOP_OBJECT_1 20 1 3 2 @A @B stations:x tips=@a,@b,@c tipslot=2",
        "station SHOP_OBJECT_1 20 1 3 2 @A @B stations:x tips=@a,@b,@c",
        "station SHOP_OBJECT_1 20 1 3 2 @A @B stations:x tint=red",
        "station SHOP_OBJECT_1 20 1 3 2 @A @B stations:x colour=FFFFFF",
        "station SHOP_OBJECT_1 20 1 3 2 @A @B",  // too short
    };
    for (const std::string& line : bad) {
        const ShopItemTable t = ShopItemTable::Parse(std::string(good) + line + "\n");
        // The good entry survives and the faulty line adds exactly one error, so a bad line
        // neither ends the reading nor leaves half an entry.
        EXPECT_EQ(t.entries.size(), 1u) << line;
        ASSERT_EQ(t.errors.size(), 1u) << line;
        // Finding the text at position 0 means that the message starts with it.
        EXPECT_EQ(t.errors[0].rfind("line 2: ", 0), 0u) << t.errors[0];
    }
    // One line with the optional parts together: two layers joined by a plus, three sprites by
    // count for a maximum of 2, and a trailing remark that must be ignored.
    const ShopItemTable full = ShopItemTable::Parse(
        std::string(good) +
        "station SHOP_OBJECT_8 20 1 2 2 @A @B items:a+items:b needs=SHOP_OBJECT_0 "
        "bycount=items:c,items:d,items:e tips=@x,@y tipslot=4 tint=E03030,ffffff # a comment\n");
    // Stops here on failure, since entries[1] would not exist.
    ASSERT_EQ(full.entries.size(), 2u) << (full.errors.empty() ? "" : full.errors[0]);
    const auto& can = full.entries[1];
    EXPECT_EQ(can.layers.size(), 2u);
    EXPECT_EQ(can.needs, SAVECONSTS::SHOP_OBJECT_0);
    EXPECT_EQ(can.byRemaining.size(), 3u);
    EXPECT_EQ(can.tooltipSlot, 4);
    // Hex E0 is 224, scaled to the range 0 to 1.
    EXPECT_FLOAT_EQ(can.tints[0].r, 224.0f / 255.0f);
}
