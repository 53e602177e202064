/*
 * Answers the achievement interface with fixed values and has separate handlers for asynchronous
 * results. No handler stores its result code, so initialisation and unlock queries do not depend
 * on what a handler receives or when it runs.
 */
#include "game/platform/achievements/ViveportAchievementsApi.h"

#include <string>

#include "game/platform/Log.h"

namespace Tarnwick::Platform::Achievements {

bool ViveportAchievementsApi::Init() {
    Log::DebugEnter(*this, "Init()");
    Log::DebugExit(*this, "Init()");
    return true;
}

void ViveportAchievementsApi::UnlockAchievement(const Achievement&) {}

bool ViveportAchievementsApi::IsAchievementUnlocked(const Achievement&) {
    return false;
}

void ViveportAchievementsApi::ShutDown() {}

void ViveportAchievementsApi::InitStatusHandler(int nResult) {
    Log::DebugEnter(*this, "InitStatusHandler(" + std::to_string(nResult) + ")");
    Log::DebugExit(*this, "InitStatusHandler()");
}

void ViveportAchievementsApi::IsReadyHandler(int nResult) {
    Log::DebugEnter(*this, "IsReadyHandler(" + std::to_string(nResult) + ")");
    Log::DebugExit(*this, "IsReadyHandler()");
}

// The result code is left out of the log here, unlike in the two handlers above.
void ViveportAchievementsApi::UploadStatsHandler(int) {
    Log::DebugExit(*this, "UploadStatsHandler()");
}

void ViveportAchievementsApi::DownloadStatsHandler(int) {}

void ViveportAchievementsApi::ShutdownHandler(int) {}

}  // namespace Tarnwick::Platform::Achievements
