#pragma once

#include <array>

#include "game/round/ACHIEVEMENT.h"

// When the game's achievements are earned: from the lifetime counters and the bought items in
// the save record. Every rule unlocks each achievement whose condition holds, every time it
// runs, and hands it to the store-achievement service by its number. A shop day starts with
// CheckShopItems; it ends with UnlockAchievement(FirstDay), CheckTotalMoney and
// CheckSoldPotions, after the day's money and sales are in the record.
class AchievementManager {
public:
    AchievementManager() = delete;

    // Nothing in a demo build.
    static void UnlockAchievement(ACHIEVEMENT achievement);
    // 50, 100 and 250 potions sold in total.
    static void CheckSoldPotions();
    // 300, 1000, 2500, 5000 and 10000 money earned in total.
    static void CheckTotalMoney();
    // Every station and every decoration bought up to its level, every skin owned.
    static void CheckShopItems();

    // Unlocked on this machine, in this run or an earlier one.
    static bool IsUnlocked(ACHIEVEMENT achievement);

    // The bought count each of SHOP_OBJECT_0 to SHOP_OBJECT_9 needs for Functionality.
    static constexpr std::array<int, 10> StationLevels = {3, 2, 2, 3, 2, 1, 2, 2, 3, 3};
    // The bought count each of SHOP_DECORATION_0 to SHOP_DECORATION_9 needs for BeautifulShop.
    static constexpr std::array<int, 10> DecorationLevels = {1, 1, 2, 1, 1, 1, 2, 1, 2, 1};
    // PLAYER_SKIN_0 onwards; each must read exactly 1 for FullHouse.
    static constexpr int SkinCount = 11;
};
