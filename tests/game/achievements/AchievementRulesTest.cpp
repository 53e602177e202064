/*
 * Checks the rules that turn saved totals and shop levels into achievements, through the static
 * methods of AchievementManager. The save values are shared static state, so a test writes the
 * slots it needs, runs a rule and looks at the names it unlocked, and resets the whole array where
 * earlier values would get in the way. UnlockedBy runs a rule in a short-lived engine with a
 * manager; other cases have no engine, use demo mode, or go through scene loads and two runs.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/round/AchievementManager.h"
#include "tests/game/achievements/AchievementTest.h"

using namespace achievements_test;

namespace {

// Every station, decoration and skin bought as far as the shop achievements need.
void BuyEverything() {
    // SetIntAtIndex takes the value first and the slot second. Slots of one kind follow each
    // other, so i is added to the first one. Each gets exactly the level asked for, which makes
    // one less a failing case.
    for (int i = 0; i < 10; ++i) {
        SaveFileManager::SetIntAtIndex(::AchievementManager::StationLevels[i],
                                       static_cast<SAVECONSTS>(int(SAVECONSTS::SHOP_OBJECT_0) + i));
        SaveFileManager::SetIntAtIndex(
            ::AchievementManager::DecorationLevels[i],
            static_cast<SAVECONSTS>(int(SAVECONSTS::SHOP_DECORATION_0) + i));
    }
    for (int i = 0; i < 11; ++i) {
        SaveFileManager::SetIntAtIndex(1,
                                       static_cast<SAVECONSTS>(int(SAVECONSTS::PLAYER_SKIN_0) + i));
    }
}

class AchievementRulesTest : public AchievementTest {
protected:
    // Runs `rule` in a fresh scene with a Steam manager and returns what it unlocked, in order.
    std::vector<std::string> UnlockedBy(const std::function<void()>& rule) {
        // The engine ends with this call, so nothing placed in one scene reaches the next; the
        // save slots are static and do stay.
        engine::Engine e;
        PlaceManager(e);
        e.Frame(kFrame);
        log.Clear();
        rule();
        e.Frame(kFrame);
        return Unlocked();
    }
};

}  // namespace

TEST_F(AchievementRulesTest, SoldPotionsUnlockAtTheirThresholds) {
    struct Row {
        int sold;
        std::vector<std::string> unlocked;
    };
    // The limits are 50, 100 and 250, each tried at one below and at the value itself. The rule
    // unlocks every step reached, highest first, so 250 gives three names and not just the top
    // one.
    const std::vector<Row> rows = {
        {0, {}},
        {49, {}},
        {50, {"JuniorAlchemist"}},
        {99, {"JuniorAlchemist"}},
        {100, {"SeniorAlchemist", "JuniorAlchemist"}},
        {249, {"SeniorAlchemist", "JuniorAlchemist"}},
        {250, {"MasterAlchemist", "SeniorAlchemist", "JuniorAlchemist"}},
        {100000, {"MasterAlchemist", "SeniorAlchemist", "JuniorAlchemist"}},
    };
    for (const Row& r : rows) {
        SaveFileManager::SetIntAtIndex(r.sold, SAVECONSTS::PLAYER_SOLD_POTIONS_TOTAL);
        SaveFileManager::SetIntAtIndex(100000, SAVECONSTS::PLAYER_MONEY_TOTAL);  // not read here
        EXPECT_EQ(UnlockedBy(::AchievementManager::CheckSoldPotions), r.unlocked) << r.sold;
    }
}

TEST_F(AchievementRulesTest, TotalMoneyUnlocksAtItsThresholds) {
    struct Row {
        int money;
        std::vector<std::string> unlocked;
    };
    const std::vector<Row> rows = {
        {0, {}},
        {299, {}},
        {300, {"StillPoor"}},
        {999, {"StillPoor"}},
        {1000, {"Rich", "StillPoor"}},
        {2499, {"Rich", "StillPoor"}},
        {2500, {"Richer", "Rich", "StillPoor"}},
        {4999, {"Richer", "Rich", "StillPoor"}},
        {5000, {"Richest", "Richer", "Rich", "StillPoor"}},
        {9999, {"Richest", "Richer", "Rich", "StillPoor"}},
        {10000, {"Decadent", "Richest", "Richer", "Rich", "StillPoor"}},
    };
    for (const Row& r : rows) {
        SaveFileManager::SetIntAtIndex(r.money, SAVECONSTS::PLAYER_MONEY_TOTAL);
        // 1000 sold potions pass every potion limit, so a rule that read this slot would show
        // extra names.
        SaveFileManager::SetIntAtIndex(1000, SAVECONSTS::PLAYER_SOLD_POTIONS_TOTAL);
        EXPECT_EQ(UnlockedBy(::AchievementManager::CheckTotalMoney), r.unlocked) << r.money;
    }
}

TEST_F(AchievementRulesTest, ShopItemsNeedEveryLevelAndEverySkin) {
    const std::vector<std::string> all = {"Functionality", "BeautifulShop", "FullHouse"};
    EXPECT_EQ(UnlockedBy(::AchievementManager::CheckShopItems), std::vector<std::string>{})
        << "a new game";

    SaveFileManager::SaveStringArr = SaveFileManager::NewSavegameValues();
    BuyEverything();
    EXPECT_EQ(UnlockedBy(::AchievementManager::CheckShopItems), all);

    // One slot short of its level blocks only its own achievement.
    struct Row {
        SAVECONSTS first;
        int count;
        const int* levels;
        std::string blocked;
    };
    const std::vector<Row> rows = {
        {SAVECONSTS::SHOP_OBJECT_0, 10, ::AchievementManager::StationLevels.data(),
         "Functionality"},
        {SAVECONSTS::SHOP_DECORATION_0, 10, ::AchievementManager::DecorationLevels.data(),
         "BeautifulShop"},
    };
    for (const Row& r : rows) {
        for (int i = 0; i < r.count; ++i) {
            // Rebuilt for each slot, since the one lowered in the previous pass would otherwise
            // still block the achievement.
            SaveFileManager::SaveStringArr = SaveFileManager::NewSavegameValues();
            BuyEverything();
            const auto slot = static_cast<SAVECONSTS>(int(r.first) + i);
            SaveFileManager::SetIntAtIndex(r.levels[i] - 1, slot);
            std::vector<std::string> expected;
            for (const std::string& a : all) {
                if (a != r.blocked) expected.push_back(a);
            }
            EXPECT_EQ(UnlockedBy(::AchievementManager::CheckShopItems), expected)
                << SaveFileConstants::SlotName(int(slot));
        }
    }

    // Far above every other level, a station never bought still blocks it.
    SaveFileManager::SaveStringArr = SaveFileManager::NewSavegameValues();
    BuyEverything();
    for (int i = 0; i < 10; ++i) {
        SaveFileManager::SetIntAtIndex(9,
                                       static_cast<SAVECONSTS>(int(SAVECONSTS::SHOP_OBJECT_0) + i));
    }
    // Nine stations at 9 do not make up for one at 0: the levels are compared slot by slot, not as
    // a sum.
    SaveFileManager::SetIntAtIndex(0, SAVECONSTS::SHOP_OBJECT_5);
    EXPECT_EQ(UnlockedBy(::AchievementManager::CheckShopItems),
              (std::vector<std::string>{"BeautifulShop", "FullHouse"}));

    // A skin must read exactly 1.
    for (int value : {0, 2}) {
        // The first and the last of the eleven skins. The value 2 shows that the check is for
        // equality, not for at least 1.
        for (int skin : {0, 10}) {
            SaveFileManager::SaveStringArr = SaveFileManager::NewSavegameValues();
            BuyEverything();
            SaveFileManager::SetIntAtIndex(
                value, static_cast<SAVECONSTS>(int(SAVECONSTS::PLAYER_SKIN_0) + skin));
            EXPECT_EQ(UnlockedBy(::AchievementManager::CheckShopItems),
                      (std::vector<std::string>{"Functionality", "BeautifulShop"}))
                << "skin " << skin << " = " << value;
        }
    }
}

TEST_F(AchievementRulesTest, WithoutAServiceEveryUnlockWarnsOnce) {
    // The warnings below depend on there being no engine, so the test stops here if one is still
    // current.
    ASSERT_EQ(engine::Engine::TryCurrent(), nullptr);
    SaveFileManager::SetIntAtIndex(10000, SAVECONSTS::PLAYER_MONEY_TOTAL);
    SaveFileManager::SetIntAtIndex(250, SAVECONSTS::PLAYER_SOLD_POTIONS_TOTAL);
    ::AchievementManager::CheckTotalMoney();
    ::AchievementManager::CheckSoldPotions();
    // 10000 reaches all five money steps and 250 all three potion steps: 5 + 3 = 8 tries, each
    // with its own warning and none stored.
    EXPECT_EQ(
        Lines(),
        std::vector<std::string>(
            8, "WARN -- [AchievementManager]'' Could not reach Tarnwick achievement manager."));
    EXPECT_TRUE(Service::UnlockedIds().empty());
}

TEST_F(AchievementRulesTest, DemoBuildUnlocksNothingAndWarnsNothing) {
    GameSettings::DemoMode = true;
    SaveFileManager::SetIntAtIndex(10000, SAVECONSTS::PLAYER_MONEY_TOTAL);
    SaveFileManager::SetIntAtIndex(250, SAVECONSTS::PLAYER_SOLD_POTIONS_TOTAL);
    BuyEverything();
    // Outside demo mode these values would unlock 3 shop, 1 first-day, 5 money and 3 potion
    // achievements, twelve in all. One function holds the calls so that the same ones run without
    // an engine and then with one.
    auto everyRule = [] {
        ::AchievementManager::CheckShopItems();
        ::AchievementManager::UnlockAchievement(ACHIEVEMENT::FirstDay);
        ::AchievementManager::CheckTotalMoney();
        ::AchievementManager::CheckSoldPotions();
    };
    everyRule();  // no engine: not even the warning
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(UnlockedBy(everyRule).empty());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(Service::UnlockedIds().empty());
}

// Two shop days with the manager kept alive from the menu, then the next run of the program.
TEST_F(AchievementRulesTest, ShopDaysUnlockOnceAndTheMenusSeeItNextRun) {
    auto registerScenes = [](engine::Engine& e, bool keepManager) {
        // keepManager is captured by value, because the function is stored and runs later, when
        // the scene is loaded.
        e.RegisterScene("MainMenu", [keepManager](engine::Scene&) {
            engine::GameObject* go = engine::GameObject::Create("Managers");
            Service* m = go->AddComponent<Service>();
            m->IsDummy = false;
            m->Achievements = TwelveRecords();
            // Without this the manager goes when Shop replaces the menu, and Shop places none of
            // its own.
            if (keepManager) engine::DontDestroyOnLoad(go);
        });
        e.RegisterScene("Shop", [](engine::Scene&) { engine::GameObject::Create("Floor"); });
    };
    auto shopDay = [](engine::Engine& e, int money, int sold) {
        e.LoadSceneNow("Shop");
        ::AchievementManager::CheckShopItems();
        for (int i = 0; i < 30; ++i) e.Frame(kFrame);
        // Adds to the saved totals, so each day builds on the ones before it.
        SaveFileManager::SetIntAtIndex(
            SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_MONEY_TOTAL) + money,
            SAVECONSTS::PLAYER_MONEY_TOTAL);
        SaveFileManager::SetIntAtIndex(
            SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SOLD_POTIONS_TOTAL) + sold,
            SAVECONSTS::PLAYER_SOLD_POTIONS_TOTAL);
        ::AchievementManager::UnlockAchievement(ACHIEVEMENT::FirstDay);
        ::AchievementManager::CheckTotalMoney();
        ::AchievementManager::CheckSoldPotions();
        e.Frame(kFrame);
    };

    {
        // The block ends the first run: its engine is gone before the next one is made.
        engine::Engine e;
        registerScenes(e, true);
        e.LoadSceneNow("MainMenu");
        e.Frame(kFrame);
        Service* m = Service::Instance();
        ASSERT_FALSE(m->IsDummy);

        log.Clear();
        shopDay(e, 350, 60);
        EXPECT_EQ(Service::Instance(), m);
        EXPECT_EQ(Unlocked(),
                  (std::vector<std::string>{"FirstDay", "StillPoor", "JuniorAlchemist"}));

        log.Clear();
        shopDay(e, 850, 45);
        // The totals are now 350 + 850 = 1200 and 60 + 45 = 105. FirstDay, StillPoor and
        // JuniorAlchemist are met again but not unlocked a second time.
        EXPECT_EQ(Unlocked(), (std::vector<std::string>{"Rich", "SeniorAlchemist"}));
    }
    // Read after the engine is gone, so the list outlives the manager: three unlocks from the
    // first day and two from the second.
    EXPECT_EQ(Service::UnlockedIds(), (std::vector<int>{0, 1, 2, 7, 8}));
    EXPECT_TRUE(::AchievementManager::IsUnlocked(ACHIEVEMENT::SeniorAlchemist));
    EXPECT_FALSE(::AchievementManager::IsUnlocked(ACHIEVEMENT::MasterAlchemist));

    // Next run, a manager that is not kept alive: the shop day finds only a dummy, and the
    // menus still see what was unlocked before.
    engine::Engine e;
    registerScenes(e, false);
    e.LoadSceneNow("MainMenu");
    e.Frame(kFrame);
    log.Clear();
    // Totals of 6200 and 605 would reach Richest and MasterAlchemist, so an empty result shows
    // that the dummy unlocks nothing.
    shopDay(e, 5000, 500);
    EXPECT_TRUE(Service::Instance()->IsDummy);
    EXPECT_TRUE(Unlocked().empty());
    EXPECT_EQ(Service::UnlockedIds(), (std::vector<int>{0, 1, 2, 7, 8}));
    EXPECT_TRUE(::AchievementManager::IsUnlocked(ACHIEVEMENT::FirstDay));
}
