/*
 * Answers the achievement interface with fixed results: initialisation reports ready and every
 * query reports locked. It keeps no state, so no call affects a later one.
 */
#include "game/platform/achievements/OculusAchievementsApi.h"

#include "game/platform/Log.h"

namespace Tarnwick::Platform::Achievements {

bool OculusAchievementsApi::Init() {
    Log::DebugExit(*this, "Init()");
    return true;
}

void OculusAchievementsApi::UnlockAchievement(const Achievement&) {}

bool OculusAchievementsApi::IsAchievementUnlocked(const Achievement&) {
    return false;
}

void OculusAchievementsApi::ShutDown() {}

}  // namespace Tarnwick::Platform::Achievements
