#pragma once

#include <cstdint>

namespace engine {

// The one random generator of the game. Seeded runs are repeatable.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // Integers from min up to but not including max; min itself when both are equal.
    static int Range(int minInclusive, int maxExclusive);
    // Floats from min to max, both included.
    static float Range(float minInclusive, float maxInclusive);
    // A value in [0, 1], both included.
    static float value();
    static std::uint32_t seed();
};

}  // namespace engine
