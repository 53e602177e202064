#pragma once

#include <cstdint>

// The kinds of enemy on the shop floor.
enum class NPCType : std::int32_t {
    Default = 0,
    Thief = 1,
    Ghost = 2,
    Slime = 3,
};
