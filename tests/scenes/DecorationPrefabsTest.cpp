/*
 * Places bought objects on the test shop floor and checks what they change in the round manager
 * and the customer manager, or what is left when they are locked. A test writes the purchase
 * count, switch or date first, because the object acts on it soon after being placed; then some
 * time runs and the result is read. The managers are shared by all objects of a test, so effects
 * accumulate and are measured as differences where several are placed. The switches and the clock
 * are static or engine state and are put back in TearDown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/LocalClock.h"
#include "engine/render/SpriteRenderer.h"
#include "game/npc/CustomerManager.h"
#include "game/shopfloor/StationRunLength.h"
#include "game/shopfloor/UnlockableObject.h"
#include "scenes/DecorationPrefabs.h"
#include "tests/game/shopfloor/ShopFloorTestKit.h"
#include "tests/support/LogCapture.h"

using namespace shopfloor_test;

namespace {

// Bought objects of the map, placed the way the level generator places them, with a customer
// manager beside the test kit's round manager.
class Decorations : public ShopFloorTest {
protected:
    void SetUp() override {
        ShopFloorTest::SetUp();
        customers = GameObject::Create("CustomerManager")->AddComponent<CustomerManager>();
        // Disabled, the manager does not run its own updates, but its fields can still be read and
        // changed by the decorations.
        customers->set_enabled(false);
        GameSettings::EnableDestroyedShopGraphics = false;
        GameSettings::EnableEventItems = false;
    }
    void TearDown() override {
        GameSettings::EnableDestroyedShopGraphics = false;
        GameSettings::EnableEventItems = false;
        // Needs the engine `e`, so it comes before the base class tears down. It runs after every
        // test, including those that left the clock alone.
        LocalClock::Unfix(e);
        ShopFloorTest::TearDown();
    }
    Ref<GameObject> PlaceBought(const std::string& name, Vector3 at = {}) {
        Ref<GameObject> go = Place(DecorationTemplatesByName().at(name)(), at);
        // The object needs some time to run its start-up and, if locked, to be removed. The
        // returned reference is then empty, so callers test it before use.
        Run(0.1);
        return go;
    }
    int RuinsAt(Vector3 at) {
        int n = 0;
        for (SpriteRenderer* sr : FindObjectsOfType<SpriteRenderer>()) {
            // `rfind` with position 0 matches only names that begin with "Ruin". The squared
            // distance of 1e-6 allows an offset of 0.001 units.
            if (sr->gameObject()->name.rfind("Ruin", 0) == 0 &&
                (sr->transform()->position() - at).sqrMagnitude() < 1e-6f)
                ++n;
        }
        return n;
    }
    CustomerManager* customers = nullptr;
    LogCapture log;
};

// One row of the table: `value` is the purchase count in `slot` from which the decoration works,
// `read` fetches the affected number and `change` is what one copy adds to it.
struct Effect {
    const char* name;
    SAVECONSTS slot;
    int value;
    std::function<float(GamePlayManager&, CustomerManager&)> read;
    float change;
};

TEST_F(Decorations, EachDecorationIsThereAndWorksFromItsCountOnAndLeavesARuinBelowIt) {
    using G = GamePlayManager;
    using C = CustomerManager;
    // Rows ending in 2 share a slot with the plain one but need a count of 2, so the second
    // purchase adds its effect to the first.
    const Effect table[] = {
        {"DecoTips", SAVECONSTS::SHOP_DECORATION_0, 1,
         [](G& g, C&) { return float(g.MoneyTipsBonus); }, 1},
        {"DecoGoldAtEnd", SAVECONSTS::SHOP_DECORATION_1, 1,
         [](G& g, C&) { return float(g.MoneyEndBonus); }, 1},
        {"DecoFasterCustomers", SAVECONSTS::SHOP_DECORATION_2, 1,
         [](G&, C& c) { return c.WaitTimeFactor; }, -0.1f},
        {"DecoFasterCustomers2", SAVECONSTS::SHOP_DECORATION_2, 2,
         [](G&, C& c) { return c.WaitTimeFactor; }, -0.1f},
        {"DecoFasterPlants", SAVECONSTS::SHOP_DECORATION_3, 1,
         [](G& g, C&) { return float(g.PlantGrowingBonus); }, 1},
        {"DecoFasterCandy", SAVECONSTS::SHOP_DECORATION_4, 1,
         [](G& g, C&) { return float(g.CandyMakingBonus); }, 1},
        {"DecoLongerStay", SAVECONSTS::SHOP_DECORATION_5, 1,
         [](G& g, C&) { return float(g.LongerStayCustomersBonus); }, 1},
        {"DecoPotionBrewing", SAVECONSTS::SHOP_DECORATION_6, 1,
         [](G&, C& c) { return c.WaitTimeFactor; }, -0.3f},
        {"DecoPotionBrewing2", SAVECONSTS::SHOP_DECORATION_6, 2,
         [](G&, C& c) { return c.WaitTimeFactor; }, -0.3f},
        {"DecoLowerGhosts", SAVECONSTS::SHOP_DECORATION_7, 1,
         [](G& g, C&) { return float(g.LowerEnemySpawnBonusGhosts); }, 1},
        {"DecoLowerSlimes", SAVECONSTS::SHOP_DECORATION_8, 1,
         [](G& g, C&) { return float(g.LowerEnemySpawnBonusSlimes); }, 1},
        {"DecoLowerSlimes2", SAVECONSTS::SHOP_DECORATION_8, 2,
         [](G& g, C&) { return float(g.LowerEnemySpawnBonusSlimes); }, 1},
        {"DecoLowerThieves", SAVECONSTS::SHOP_DECORATION_9, 1,
         [](G& g, C&) { return float(g.LowerEnemySpawnBonusThieves); }, 1},
    };
    float x = 0.0f;
    for (const Effect& c : table) {
        // Tests both sides of the threshold: counts 0 and 1 for DecoFasterCustomers, 1 and 2 for
        // DecoFasterCustomers2.
        for (int count : {c.value - 1, c.value}) {
            SCOPED_TRACE(std::string(c.name) + " at count " + std::to_string(count));
            SaveFileManager::SetIntAtIndex(count, c.slot);
            // Read afresh each time because earlier decorations stay in place. WaitTimeFactor, for
            // example, is already 0.1 lower when DecoFasterCustomers2 is placed.
            const float before = c.read(*gameplay, *customers);
            const Vector3 at(x, 0, 0);
            // Every placement gets its own spot, 2 units further on, so a ruin from an earlier
            // round is not counted again.
            x += 2.0f;
            Ref<GameObject> go = PlaceBought(c.name, at);
            const float after = c.read(*gameplay, *customers);
            if (count >= c.value) {
                ASSERT_TRUE(go && go->activeInHierarchy());
                EXPECT_NEAR(after - before, c.change, 1e-5f);
                EXPECT_EQ(RuinsAt(at), 0);
            } else {
                EXPECT_FALSE(go) << "a locked decoration is removed";
                EXPECT_FLOAT_EQ(after, before);
                EXPECT_EQ(RuinsAt(at), 1) << "its ruin stands in its place";
            }
        }
    }
}

TEST_F(Decorations, CopiesAddUp) {
    SaveFileManager::SetIntAtIndex(1, SAVECONSTS::SHOP_DECORATION_3);
    PlaceBought("DecoFasterPlants", {0, 0, 0});
    PlaceBought("DecoFasterPlants", {2, 0, 0});
    EXPECT_EQ(gameplay->PlantGrowingBonus, 2);
    EXPECT_EQ(StationRunLength::Plant(false, true, 1, gameplay->PlantGrowingBonus), 6);

    SaveFileManager::SetIntAtIndex(1, SAVECONSTS::SHOP_DECORATION_2);
    SaveFileManager::SetIntAtIndex(1, SAVECONSTS::SHOP_DECORATION_6);
    PlaceBought("DecoFasterCustomers", {4, 0, 0});
    PlaceBought("DecoPotionBrewing", {6, 0, 0});
    // Different decorations add up on the same factor too: 1 - 0.1 - 0.3 = 0.6.
    EXPECT_NEAR(customers->WaitTimeFactor, 0.6f, 1e-5f);
}

TEST_F(Decorations, AMissingManagerSkipsTheEffect) {
    Destroy(customers->gameObject());
    Destroy(gameplay->gameObject());
    // Lets the destruction take effect first, so that the decorations really find no manager.
    Run(0.05);
    SaveFileManager::SetIntAtIndex(1, SAVECONSTS::SHOP_DECORATION_2);
    SaveFileManager::SetIntAtIndex(1, SAVECONSTS::SHOP_DECORATION_0);
    // The purchases are recorded, so both objects stay on the floor; only their effect is skipped,
    // with a log line for each missing manager.
    EXPECT_TRUE(PlaceBought("DecoFasterCustomers"));
    EXPECT_TRUE(PlaceBought("DecoTips", {2, 0, 0}));
    EXPECT_TRUE(log.Has(LogType::Log, "no customer manager in this scene"));
    EXPECT_TRUE(log.Has(LogType::Log, "no round manager in this scene"));
}

TEST_F(Decorations, CalendarObjectsShowInTheirMonthAndAStationsCopyAlways) {
    std::string error;
    ASSERT_TRUE(LocalClock::Fix(e, "2026-12-24", error)) << error;
    EXPECT_TRUE(PlaceBought("WinterCandles")->activeSelf());
    // Outside its month an object is merely inactive, not removed like a locked decoration, so the
    // reference can be followed.
    EXPECT_FALSE(PlaceBought("Broom", {2, 0, 0})->activeSelf());

    ASSERT_TRUE(LocalClock::Fix(e, "2026-07-01", error)) << error;
    EXPECT_FALSE(PlaceBought("WinterCandles", {4, 0, 0})->activeSelf());
    // A flask box handing out the December candles in July: the copy stays visible.
    ObjectController* box = Station(FlaskBoxPrefab(false), {6, 0, 0});
    // The template is swapped before the box is activated, so the output is a copy of the candles
    // instead of a flask.
    box->ObjectItems[0].Template = DecorationTemplatesByName().at("WinterCandles")();
    Run(0.1);
    box->ActivateObject(nullptr, nullptr);
    Ref<GameObject> copy = box->LastOutput();
    ASSERT_TRUE(copy);
    // Gives the copy's own start-up time to run, since that is where a month check could still
    // hide it.
    Run(0.2);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->activeSelf());
    // With its month at 0 the copy is no longer tied to December.
    EXPECT_EQ(copy->GetComponent<UnlockableObject>()->UnlockMonth, 0);
}

TEST_F(Decorations, EventItemsNeedTheSwitch) {
    EXPECT_FALSE(PlaceBought("SaleSign"));
    // Set before the second sign is placed; the first one has already been removed.
    GameSettings::EnableEventItems = true;
    Ref<GameObject> sign = PlaceBought("SaleSign", {2, 0, 0});
    ASSERT_TRUE(sign);
    EXPECT_TRUE(sign->activeSelf());
}

TEST_F(Decorations, ALockedChestIsSwitchedOffOrShowsItsRuinWithoutStationBehaviour) {
    // A count of 1 opens Chest1 but not Chest2 or Chest3.
    SaveFileManager::SetIntAtIndex(1, SAVECONSTS::SHOP_OBJECT_0);
    Ref<GameObject> open = PlaceBought("Chest1");
    Ref<GameObject> hidden = PlaceBought("Chest2", {2, 0, 0});
    ASSERT_TRUE(open && hidden);
    EXPECT_TRUE(open->activeSelf());
    EXPECT_NE(open->GetComponent<ObjectController>(), nullptr);
    // A locked chest stays in the scene switched off, whereas a locked decoration is removed and
    // replaced by a separate ruin.
    EXPECT_FALSE(hidden->activeSelf());

    GameSettings::EnableDestroyedShopGraphics = true;
    Ref<GameObject> ruin = PlaceBought("Chest3", {4, 0, 0});
    ASSERT_TRUE(ruin);
    EXPECT_TRUE(ruin->activeSelf());
    // The ruin is the chest object itself with its locked sprite, and without the controller it no
    // longer works as a station.
    EXPECT_EQ(ruin->GetComponent<ObjectController>(), nullptr);
    EXPECT_EQ(ruin->GetComponent<SpriteRenderer>()->sprite,
              ruin->GetComponent<UnlockableObject>()->LockedGraphic);
}

}  // namespace
