#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bots/BotClaims.h"
#include "game/bots/BotGrid.h"
#include "game/bots/BotOrders.h"
#include "game/bots/BotRecipes.h"

namespace {

// A small floor drawn as text, top row first: '#' closed, '.' open, 'S' a slime (open floor a
// plan keeps off), 'A' the start and 'B' the goal.
struct Fixture {
    BotGrid grid;
    BotCell start, goal;
};

Fixture Draw(const std::vector<std::string>& rows) {
    Fixture f;
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(rows[0].size());
    f.grid = BotGrid(0, 0, w, h);
    for (int r = 0; r < h; ++r) {
        for (int x = 0; x < w; ++x) {
            const char c = rows[static_cast<size_t>(r)][static_cast<size_t>(x)];
            const BotCell cell{x, h - 1 - r};
            f.grid.SetOpen(cell, c != '#');
            if (c == 'S') f.grid.Block(cell);
            if (c == 'A') f.start = cell;
            if (c == 'B') f.goal = cell;
        }
    }
    return f;
}

bool Steps(const std::vector<BotCell>& path) {
    for (size_t i = 1; i < path.size(); ++i) {
        if (std::abs(path[i].x - path[i - 1].x) + std::abs(path[i].z - path[i - 1].z) != 1) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The shortest walk goes around a slime in the corridor, and straight through once it is gone;
// a wall with no gap leaves no path at all.
TEST(BotGrid, PathsGoAroundSlimesAndStations) {
    Fixture f = Draw({
        "#######",
        "#.....#",
        "#A.S.B#",
        "#.....#",
        "#######",
    });
    std::vector<BotCell> path = f.grid.Path(f.start, f.goal);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), f.start);
    EXPECT_EQ(path.back(), f.goal);
    EXPECT_TRUE(Steps(path));
    EXPECT_EQ(path.size(), 7u);  // one cell up (or down), four along, one back
    for (BotCell c : path) EXPECT_FALSE(c == (BotCell{3, 2})) << "walked over the slime";

    f.grid.ClearBlocked();
    EXPECT_EQ(f.grid.Path(f.start, f.goal).size(), 5u);

    Fixture walled = Draw({
        "#####",
        "#A#B#",
        "#####",
    });
    EXPECT_TRUE(walled.grid.Path(walled.start, walled.goal).empty());
    // The two sides of the wall are parts of their own (a bot works only its own part).
    EXPECT_NE(walled.grid.Part(walled.start), walled.grid.Part(walled.goal));
    EXPECT_EQ(walled.grid.Part({2, 1}), -1);
    EXPECT_EQ(f.grid.Part(f.start), f.grid.Part(f.goal));
}

// Of several places to stand, the nearest reachable one is chosen; a blocked goal (another
// player standing there) may still be walked to.
TEST(BotGrid, PathToAnyPicksTheNearestReachableGoal) {
    Fixture f = Draw({
        "########",
        "#A....B#",
        "#.######",
        "#......#",
        "########",
    });
    const BotCell far{6, 1};
    std::vector<BotCell> path = f.grid.PathToAny(f.start, {far, f.goal, {9, 9}});
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), f.goal);
    f.grid.Block(f.goal);
    EXPECT_EQ(f.grid.PathToAny(f.start, {f.goal}).back(), f.goal);
    EXPECT_TRUE(f.grid.PathToAny(f.start, {{9, 9}}).empty());
}

// Two bots never hold the same station: the second is refused until the first lets go.
TEST(BotClaims, OneBotAtAStation) {
    BotClaims claims;
    EXPECT_TRUE(claims.Claim(42, 0));
    EXPECT_TRUE(claims.Claim(42, 0));
    EXPECT_FALSE(claims.Claim(42, 1));
    EXPECT_TRUE(claims.ClaimedByOther(42, 1));
    EXPECT_FALSE(claims.ClaimedByOther(42, 0));
    claims.Release(42, 1);  // not bot 1's to release
    EXPECT_EQ(claims.Owner(42), 0);
    EXPECT_TRUE(claims.Claim(7, 0));
    claims.ReleaseAll(0);
    EXPECT_EQ(claims.Owner(42), -1);
    EXPECT_TRUE(claims.Claim(42, 1));
    claims.SetNote(5, 3);
    EXPECT_EQ(claims.Note(5), 3);
    EXPECT_EQ(claims.Note(6), -1);
}

// Mixed colours need two herbs; black is a red potion darkened with coal, white a yellow one
// turned in the colour inverter; gray is never brewed.
TEST(BotRecipes, MixedColoursNeedTwoHerbs) {
    EXPECT_EQ(PrimariesOf(ColorType::Red), std::vector<ColorType>{ColorType::Red});
    EXPECT_EQ(PrimariesOf(ColorType::Green),
              (std::vector<ColorType>{ColorType::Yellow, ColorType::Blue}));
    EXPECT_EQ(PrimariesOf(ColorType::Purple),
              (std::vector<ColorType>{ColorType::Red, ColorType::Blue}));
    EXPECT_EQ(PrimariesOf(ColorType::Black), std::vector<ColorType>{ColorType::Red});
    EXPECT_EQ(BrewColorOf(ColorType::Black), ColorType::Red);
    EXPECT_EQ(BrewColorOf(ColorType::Orange), ColorType::Orange);
    EXPECT_EQ(PrimariesOf(ColorType::White), std::vector<ColorType>{ColorType::Yellow});
    EXPECT_EQ(BrewColorOf(ColorType::White), ColorType::Yellow);
    EXPECT_TRUE(PrimariesOf(ColorType::Gray).empty());
}

// A potion goes to the customer with the least patience left among those wishing for its colour
// and size, whatever order they stand in; customers another bot serves are passed over.
TEST(BotOrders, ThePotionGoesToTheLeastPatientCustomerItAnswers) {
    const std::vector<BotOrder> counter = {
        {10, ColorType::Red, false, 40}, {11, ColorType::Blue, false, 12},
        {12, ColorType::Red, false, 25}, {13, ColorType::Red, true, 5},
        {14, ColorType::Red, false, 25},
    };
    struct Case {
        ColorType colour;
        ITEMSIZE size;
        int taken;  // a key another bot serves, -1 for none
        int expected;
    };
    const Case cases[] = {
        {ColorType::Red, ITEMSIZE::Small, -1, 2},    // 25 s beats 40 s; the first of equals
        {ColorType::Red, ITEMSIZE::Small, 12, 4},    // the next least patient
        {ColorType::Red, ITEMSIZE::Large, -1, 3},    // only the huge wish takes a huge potion
        {ColorType::Red, ITEMSIZE::Default, -1, 3},  // ... and a default-size one
        {ColorType::Blue, ITEMSIZE::Small, -1, 1},   {ColorType::Blue, ITEMSIZE::Small, 11, -1},
        {ColorType::Blue, ITEMSIZE::Large, -1, -1},   // a small wish takes only a small potion
        {ColorType::Green, ITEMSIZE::Small, -1, -1},  // nobody wishes for it
    };
    for (const Case& c : cases) {
        const int got =
            OrderFor(counter, c.colour, c.size, [&](int key) { return key != c.taken; });
        EXPECT_EQ(got, c.expected) << "colour " << static_cast<int>(c.colour) << " size "
                                   << static_cast<int>(c.size) << " taken " << c.taken;
    }
    EXPECT_EQ(OrderFor(counter, ColorType::Red, ITEMSIZE::Small), 2);
    EXPECT_EQ(OrderFor({}, ColorType::Red, ITEMSIZE::Small), -1);
}
