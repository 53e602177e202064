#pragma once

#include "game/platform/achievements/Achievement.h"

namespace Tarnwick::Platform::Achievements {

// A store's achievement service. Any operation may fail by throwing; the manager catches it.
class IAchievementApi {
public:
    virtual ~IAchievementApi() = default;

    // True when the store connection is ready.
    virtual bool Init() = 0;
    virtual void UnlockAchievement(const Achievement& achievement) = 0;
    virtual bool IsAchievementUnlocked(const Achievement& achievement) = 0;
    virtual void ShutDown() = 0;
};

}  // namespace Tarnwick::Platform::Achievements
