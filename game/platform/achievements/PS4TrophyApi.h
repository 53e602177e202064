#pragma once

#include <vector>

#include "game/platform/achievements/IAchievementApi.h"

namespace Tarnwick::Platform::Achievements {

// PlayStation 4 trophies. Not connected to the console's trophy library: the trophy pack is
// never registered nor the trophies collected, so it stays uninitialised and refuses every
// unlock. The manager never picks it.
class PS4TrophyApi : public IAchievementApi {
public:
    static constexpr const char* LOG_NAME = "PS4TrophyApi";

    bool Init() override;
    void UnlockAchievement(const Achievement& achievement) override;
    bool IsAchievementUnlocked(const Achievement& achievement) override;
    void ShutDown() override;

    // The trophy pack is registered and the unlocked trophies are collected.
    bool IsInitialized() const { return _trophyPackRegistered && _trophiesCollected; }

private:
    std::vector<int> _unlockedTrophies;
    bool _trophyPackRegistered = false;
    bool _trophiesCollected = false;
};

}  // namespace Tarnwick::Platform::Achievements
