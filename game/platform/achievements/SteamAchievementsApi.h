#pragma once

#include "game/platform/achievements/IAchievementApi.h"

namespace Tarnwick::Platform::Achievements {

// Steam achievements. Not connected to the Steam library yet: it accepts initialisation, knows
// of no unlocked achievement and only logs the unlocks.
class SteamAchievementsApi : public IAchievementApi {
public:
    bool Init() override;
    void UnlockAchievement(const Achievement& achievement) override;
    bool IsAchievementUnlocked(const Achievement& achievement) override;
    void ShutDown() override;
};

}  // namespace Tarnwick::Platform::Achievements
