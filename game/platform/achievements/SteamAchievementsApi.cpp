/*
 * Traces initialisation and unlocks to the debug log and keeps no state, so an unlock leaves later
 * queries as they were: IsAchievementUnlocked() still answers false for that same achievement.
 */
#include "game/platform/achievements/SteamAchievementsApi.h"

#include "game/platform/Log.h"

namespace Tarnwick::Platform::Achievements {

bool SteamAchievementsApi::Init() {
    Log::DebugEnter(*this, "Init()");
    Log::DebugExit(*this, "Init()");
    return true;
}

void SteamAchievementsApi::UnlockAchievement(const Achievement& achievement) {
    Log::DebugEnter(*this, "UnlockAchievement(" + achievement.StringId + ")");
    Log::DebugExit(*this, "UnlockAchievement()");
}

bool SteamAchievementsApi::IsAchievementUnlocked(const Achievement&) {
    return false;
}

void SteamAchievementsApi::ShutDown() {}

}  // namespace Tarnwick::Platform::Achievements
