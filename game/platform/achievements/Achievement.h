#pragma once

#include <string>

namespace Tarnwick::Platform::Achievements {

// One achievement as the store knows it. The records are filled from scene data; the status is
// what this run has learned about it and is never saved.
class Achievement {
public:
    enum class AchievementStatus {
        UNKNOWN = 0,
        LOCKED = 1,
        UNLOCKED = 2,
    };

    // The game's achievement number.
    int IndexId = 0;
    // The achievement's identifier at the store.
    std::string StringId;
    // The trophy number on the console; negative: no trophy there.
    int Ps4Id = -1;

    AchievementStatus Status() const { return _status; }
    void SetStatus(AchievementStatus newStatus) { _status = newStatus; }

    // "StringId(IndexId)", for example "FirstDay(0)".
    std::string ToString() const;

private:
    AchievementStatus _status = AchievementStatus::UNKNOWN;
};

}  // namespace Tarnwick::Platform::Achievements
