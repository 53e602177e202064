#include <gtest/gtest.h>

#include <optional>

#include "game/round/VersusManager.h"

namespace {

// Potions lie on whole cells: the counter cell left of the customer is -1, right +1; the
// customer's own cell (blocked on the versus map) goes by the carrier.
TEST(VersusSide, TheHalfCellLineSplitsTheSides) {
    struct Case {
        float potion;
        std::optional<float> carrier;
        SIDE want;
    };
    const Case cases[] = {
        {-2.0f, std::nullopt, SIDE::Left},  {-1.0f, std::nullopt, SIDE::Left},
        {-0.51f, std::nullopt, SIDE::Left}, {-0.5f, 2.0f, SIDE::Right},
        {-0.5f, std::nullopt, SIDE::Left},  {0.0f, -2.0f, SIDE::Left},
        {0.0f, 2.0f, SIDE::Right},          {0.0f, std::nullopt, SIDE::Right},
        {0.5f, -2.0f, SIDE::Left},          {0.51f, -2.0f, SIDE::Right},
        {1.0f, std::nullopt, SIDE::Right},  {-1.0f, 2.0f, SIDE::Left},
        {1.0f, -2.0f, SIDE::Right},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VersusManager::SideOfSale(c.potion, c.carrier), c.want)
            << "potion " << c.potion << " carrier " << (c.carrier ? *c.carrier : 99.0f);
    }
}

TEST(VersusSide, EqualTotalsAreADraw) {
    using R = VersusManager::Result;
    EXPECT_EQ(VersusManager::Compare(0, 0), R::Draw);
    EXPECT_EQ(VersusManager::Compare(2.5f, 2.5f), R::Draw);
    EXPECT_EQ(VersusManager::Compare(3, 2.5f), R::Left);
    EXPECT_EQ(VersusManager::Compare(2, 2.5f), R::Right);
    EXPECT_STREQ(VersusManager::ResultName(R::Draw), "draw");
}

}  // namespace
