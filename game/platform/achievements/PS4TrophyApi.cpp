/*
 * Puts unlocks and queries behind IsInitialized(), which needs both of its flags set; the result
 * of Init() alone does not open that gate.
 */
#include "game/platform/achievements/PS4TrophyApi.h"

#include <algorithm>

#include "game/platform/Log.h"

namespace Tarnwick::Platform::Achievements {

bool PS4TrophyApi::Init() {
    return true;
}

void PS4TrophyApi::UnlockAchievement(const Achievement& achievement) {
    Log::DebugEnter(LOG_NAME, "UnlockAchievement(" + achievement.ToString() + ")");
    // Readiness is tested first, so before initialisation even an achievement without a PS4 trophy
    // logs the "not initialized" message.
    if (!IsInitialized()) {
        Log::DebugExit(LOG_NAME, "UnlockAchievement() : API not initialized yet!");
    } else if (achievement.Ps4Id < 0) {
        Log::DebugExit(LOG_NAME,
                       "UnlockAchievement() : cancelled unlock: Trophy not available for PS4 "
                       "platform.");
    } else {
        Log::DebugExit(LOG_NAME, "UnlockAchievement()");
    }
}

bool PS4TrophyApi::IsAchievementUnlocked(const Achievement& achievement) {
    // Until initialised the answer is false without a search; the search is linear, so the list
    // needs no order.
    return IsInitialized() && std::find(_unlockedTrophies.begin(), _unlockedTrophies.end(),
                                        achievement.Ps4Id) != _unlockedTrophies.end();
}

void PS4TrophyApi::ShutDown() {}

}  // namespace Tarnwick::Platform::Achievements
