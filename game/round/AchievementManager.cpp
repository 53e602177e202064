/*
 * Compares counters and purchases in the save record with fixed limits and passes the achievements
 * earned to the platform's store service. The checks keep no state and judge afresh on each call,
 * so they see only values already written to the record. Their unlocks all go through
 * UnlockAchievement, where a demo build stops.
 */
#include "game/round/AchievementManager.h"

#include <initializer_list>

#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/platform/Log.h"
#include "game/platform/achievements/AchievementManager.h"
#include "game/platform/achievements/UnlockedAchievementRecord.h"

namespace {

using StoreAchievements = Tarnwick::Platform::Achievements::AchievementManager;

// Relies on the slots of a group having consecutive numbers in SAVECONSTS; a value inserted among
// them would make the checks read the wrong slots.
SAVECONSTS SlotAfter(SAVECONSTS first, int offset) {
    return static_cast<SAVECONSTS>(static_cast<int>(first) + offset);
}

template <size_t N>
bool LevelsReached(SAVECONSTS first, const std::array<int, N>& levels) {
    for (size_t i = 0; i < N; ++i) {
        // A count above the level also passes, and one slot below it fails the whole set: for
        // levels 3 and 2, counts of 4 and 1 give false.
        if (SaveFileManager::GetIntAtIndex(SlotAfter(first, static_cast<int>(i))) < levels[i]) {
            return false;
        }
    }
    return true;
}

void UnlockAll(std::initializer_list<ACHIEVEMENT> achievements) {
    for (ACHIEVEMENT a : achievements) AchievementManager::UnlockAchievement(a);
}

}  // namespace

void AchievementManager::UnlockAchievement(ACHIEVEMENT achievement) {
    if (GameSettings::DemoMode) return;
    if (StoreAchievements* store = StoreAchievements::Instance()) {
        store->UnlockAchievementIfPossible(static_cast<int>(achievement));
    } else {
        Tarnwick::Platform::Log::Warn("AchievementManager",
                                      "Could not reach Tarnwick achievement manager.");
    }
}

void AchievementManager::CheckSoldPotions() {
    const int n = SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SOLD_POTIONS_TOTAL);
    using enum ACHIEVEMENT;
    // The highest limit is tested first and each branch includes the lower achievements: 120 sold
    // fails 250, passes 100 and unlocks SeniorAlchemist and JuniorAlchemist.
    if (n >= 250) {
        UnlockAll({MasterAlchemist, SeniorAlchemist, JuniorAlchemist});
    } else if (n >= 100) {
        UnlockAll({SeniorAlchemist, JuniorAlchemist});
    } else if (n >= 50) {
        UnlockAll({JuniorAlchemist});
    }
}

void AchievementManager::CheckTotalMoney() {
    const int m = SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_MONEY_TOTAL);
    using enum ACHIEVEMENT;
    // A total that jumps past several limits in one day still earns them all: 3000 lands on the
    // 2500 branch and unlocks Richer, Rich and StillPoor.
    if (m >= 10000) {
        UnlockAll({Decadent, Richest, Richer, Rich, StillPoor});
    } else if (m >= 5000) {
        UnlockAll({Richest, Richer, Rich, StillPoor});
    } else if (m >= 2500) {
        UnlockAll({Richer, Rich, StillPoor});
    } else if (m >= 1000) {
        UnlockAll({Rich, StillPoor});
    } else if (m >= 300) {
        UnlockAll({StillPoor});
    }
}

void AchievementManager::CheckShopItems() {
    if (LevelsReached(SAVECONSTS::SHOP_OBJECT_0, StationLevels)) {
        UnlockAchievement(ACHIEVEMENT::Functionality);
    }
    if (LevelsReached(SAVECONSTS::SHOP_DECORATION_0, DecorationLevels)) {
        UnlockAchievement(ACHIEVEMENT::BeautifulShop);
    }
    bool allSkins = true;
    for (int i = 0; i < SkinCount; ++i) {
        if (SaveFileManager::GetIntAtIndex(SlotAfter(SAVECONSTS::PLAYER_SKIN_0, i)) != 1) {
            allSkins = false;
        }
    }
    if (allSkins) UnlockAchievement(ACHIEVEMENT::FullHouse);
}

bool AchievementManager::IsUnlocked(ACHIEVEMENT achievement) {
    return Tarnwick::Platform::Achievements::UnlockedAchievementRecord::Contains(
        static_cast<int>(achievement));
}
