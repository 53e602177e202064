#pragma once

#include <cstdint>

// Which interval range of the settings an enemy spawner takes; None keeps its own.
enum class SpawnPresetType : std::int32_t {
    None = 0,
    Slimes = 1,
    GhostsLeft = 2,
    GhostsRight = 3,
    Thieves = 4,
    SlimesElite = 5,
    GhostsLeftElite = 6,
    GhostsRightElite = 7,
    ThievesElite = 8,
};
