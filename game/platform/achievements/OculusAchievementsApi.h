#pragma once

#include "game/platform/achievements/IAchievementApi.h"

namespace Tarnwick::Platform::Achievements {

// Oculus (and Quest) achievements. Not connected to the Oculus library yet: it accepts
// initialisation, knows of no unlocked achievement and does nothing on an unlock.
class OculusAchievementsApi : public IAchievementApi {
public:
    bool Init() override;
    void UnlockAchievement(const Achievement& achievement) override;
    bool IsAchievementUnlocked(const Achievement& achievement) override;
    void ShutDown() override;
};

}  // namespace Tarnwick::Platform::Achievements
