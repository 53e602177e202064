#pragma once

#include "game/platform/achievements/IAchievementApi.h"

namespace Tarnwick::Platform::Achievements {

// Viveport achievements. Not connected to the Viveport library yet: it accepts initialisation,
// knows of no unlocked achievement and does nothing on an unlock. The handlers are the ones the
// library's asynchronous answers will go to; nothing registers them yet.
class ViveportAchievementsApi : public IAchievementApi {
public:
    // The game's application identifier at Viveport. The game is not registered there yet, so
    // this is the nil identifier; nothing reads it.
    static constexpr const char* APP_ID = "00000000-0000-0000-0000-000000000000";

    bool Init() override;
    void UnlockAchievement(const Achievement& achievement) override;
    bool IsAchievementUnlocked(const Achievement& achievement) override;
    void ShutDown() override;

    void InitStatusHandler(int nResult);
    void IsReadyHandler(int nResult);
    void UploadStatsHandler(int nResult);
    void DownloadStatsHandler(int nResult);
    void ShutdownHandler(int nResult);
};

}  // namespace Tarnwick::Platform::Achievements
