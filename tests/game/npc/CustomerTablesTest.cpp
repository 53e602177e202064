/*
 * Checks the customers' rules as plain functions, with no engine, scene or save file behind them:
 * prices, matching, patience, stage options and pauses. The functions are static and get what they
 * need as arguments, so most tests walk a table of cases and name the failing row in the message.
 * The base price and the size factor of a match are the numbers that the final price multiplies.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/npc/CustomerController.h"
#include "game/npc/CustomerManager.h"
#include "game/npc/CustomerStage.h"

namespace {

// Three primaries and three mixed colours. Black and white are left out on purpose of the table
// below: they have a price without being in the pool.
const std::vector<ColorType> kPool = {ColorType::Red,    ColorType::Yellow, ColorType::Blue,
                                      ColorType::Orange, ColorType::Green,  ColorType::Purple};

// The pool decides only for mixed colours: orange is worth 12 with the full pool and 0 with the
// primaries alone, while white is worth 25 with both. Gray and None have no price.
TEST(CustomerPrices, BasePriceByColourClass) {
    struct Case {
        ColorType wish;
        std::vector<ColorType> pool;
        int price;
    };
    const std::vector<ColorType> primaries = {ColorType::Red, ColorType::Yellow, ColorType::Blue};
    const Case cases[] = {
        {ColorType::Red, kPool, 10},
        {ColorType::Yellow, kPool, 10},
        {ColorType::Blue, kPool, 10},
        {ColorType::Orange, kPool, 12},
        {ColorType::Green, kPool, 12},
        {ColorType::Purple, kPool, 12},
        {ColorType::Black, kPool, 15},
        {ColorType::White, kPool, 25},
        {ColorType::Gray, kPool, 0},
        {ColorType::None, kPool, 0},
        // Mixed colours count only when the pool holds them.
        {ColorType::Orange, primaries, 0},
        {ColorType::White, primaries, 25},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CustomerController::BasePrice(c.wish, c.pool), c.price)
            << "colour " << static_cast<int>(c.wish) << ", pool of " << c.pool.size();
    }
}

// The arguments are base price, size factor and candy factor. They are multiplied first and cut to
// whole coins last: 12 x 1 x 1.2 = 14.4 gives 14.
TEST(CustomerPrices, SizeAndCandyFactorsAreTruncated) {
    EXPECT_EQ(CustomerController::Price(10, 1, 1.0f), 10);
    EXPECT_EQ(CustomerController::Price(25, 2, 1.2f), 60);  // huge white after a yellow candy
    EXPECT_EQ(CustomerController::Price(12, 1, 1.2f), 14);  // 14.4
    EXPECT_EQ(CustomerController::Price(10, 1, 1.2f), 12);
    EXPECT_EQ(CustomerController::Price(15, 2, 1.0f), 30);
}

// The wished colour is blue in every row, so a row varies only the flask wish and the offered
// potion. Both size and colour have to fit.
TEST(CustomerWishes, WhichPotionMatchesWhichWish) {
    struct Case {
        bool hugeWish;
        ITEMSIZE size;
        ColorType potion;
        bool taken;
        int factor;
        float score;
    };
    const Case cases[] = {
        {false, ITEMSIZE::Small, ColorType::Blue, true, 1, 1.0f},
        {false, ITEMSIZE::Small, ColorType::Red, false, 1, 0.0f},     // wrong colour
        {false, ITEMSIZE::Default, ColorType::Blue, false, 1, 0.0f},  // a small wish: Small only
        {false, ITEMSIZE::Large, ColorType::Blue, false, 1, 0.0f},
        {true, ITEMSIZE::Small, ColorType::Blue, false, 1, 0.0f},  // a huge wish: never Small
        {true, ITEMSIZE::Medium, ColorType::Blue, true, 2, 1.0f},
        {true, ITEMSIZE::Large, ColorType::Blue, true, 2, 1.0f},
        {true, ITEMSIZE::Default, ColorType::Blue, true, 1, 0.5f},  // neutral mood
        {true, ITEMSIZE::Large, ColorType::Green, false, 1, 0.0f},
    };
    for (const Case& c : cases) {
        const auto m =
            CustomerController::MatchPotion(ColorType::Blue, c.hugeWish, c.size, c.potion);
        SCOPED_TRACE(::testing::Message()
                     << "huge " << c.hugeWish << " size " << static_cast<int>(c.size) << " colour "
                     << static_cast<int>(c.potion));
        EXPECT_EQ(m.taken, c.taken);
        // Factor and score are compared for taken potions only; in the refused rows those two
        // numbers are mere fillers.
        if (c.taken) {
            EXPECT_EQ(m.sizeFactor, c.factor);
            EXPECT_FLOAT_EQ(m.score, c.score);
        }
    }
}

// Each level of the longer stay adds 12 seconds to the base: 60 + 12 = 72 for a later wish, 90 + 2
// x 12 = 114 for the first.
TEST(CustomerPatience, FirstWishLaterWishesAndLongerStay) {
    EXPECT_EQ(CustomerController::PatienceSeconds(true, 0), 90);
    EXPECT_EQ(CustomerController::PatienceSeconds(false, 0), 60);
    EXPECT_EQ(CustomerController::PatienceSeconds(false, 1), 72);
    EXPECT_EQ(CustomerController::PatienceSeconds(true, 2), 114);
}

// Dark potions start at stage 4, huge flasks at 6 and white at 8, and an option stays once it is
// unlocked, as stage 12 shows. Only stage 1 is limited to primaries; stage 0 is not.
TEST(CustomerWishes, OptionsUnlockByStage) {
    struct Case {
        int stage;
        bool primariesOnly, dark, huge, white;
    };
    const Case cases[] = {
        {0, false, false, false, false}, {1, true, false, false, false},
        {2, false, false, false, false}, {3, false, false, false, false},
        {4, false, true, false, false},  {5, false, true, false, false},
        {6, false, true, true, false},   {7, false, true, true, false},
        {8, false, true, true, true},    {12, false, true, true, true},
    };
    for (const Case& c : cases) {
        const auto o = CustomerStage::ForStage(c.stage);
        EXPECT_EQ(o.primariesOnly, c.primariesOnly) << "stage " << c.stage;
        EXPECT_EQ(o.darkPotions, c.dark) << "stage " << c.stage;
        EXPECT_EQ(o.hugeFlasks, c.huge) << "stage " << c.stage;
        EXPECT_EQ(o.whitePotions, c.white) << "stage " << c.stage;
    }
}

// The arguments are the drawn pause in seconds, the decorations' factor, the mark of a sale and
// the skill level. The level counts only together with the mark.
TEST(CustomerScheduling, PauseByDecorationsAndPatienceSkill) {
    // The initial range.
    EXPECT_FLOAT_EQ(CustomerManager::Pause(10.0f, 1.0f, false, 0), 10.0f);
    // The ends of the range are checked one by one, as the draw itself happens outside this
    // function.
    EXPECT_FLOAT_EQ(CustomerManager::Pause(30.0f, 1.0f, false, 0), 30.0f);
    // One brewing and one faster-customers decoration: 6 to 18 seconds.
    EXPECT_NEAR(CustomerManager::Pause(10.0f, 0.6f, false, 0), 6.0f, 1e-5f);
    EXPECT_NEAR(CustomerManager::Pause(30.0f, 0.6f, false, 0), 18.0f, 1e-5f);
    // The patience skill at level 4 after a marked sale: x 0.8; without the mark, no change.
    EXPECT_NEAR(CustomerManager::Pause(20.0f, 1.0f, true, 4), 16.0f, 1e-5f);
    // The same level as above without the mark: the full 20 seconds remain.
    EXPECT_FLOAT_EQ(CustomerManager::Pause(20.0f, 1.0f, false, 4), 20.0f);
    // No lower bound on the factor, but a pause is never negative.
    EXPECT_FLOAT_EQ(CustomerManager::Pause(20.0f, 0.1f, true, 10), 0.0f);
    // A factor of zero is allowed and means an immediate return.
    EXPECT_FLOAT_EQ(CustomerManager::Pause(20.0f, 0.0f, false, 0), 0.0f);
}

}  // namespace
