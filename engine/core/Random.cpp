#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {
struct Generator {
    std::mt19937 engine{12345u};
    std::uint32_t seed = 12345u;
};
Generator& Gen() {
    static Generator g;  // the game's single generator
    return g;
}
}  // namespace

void Random::InitState(std::uint32_t seed) {
    Gen().engine.seed(seed);
    Gen().seed = seed;
}

std::uint32_t Random::seed() { return Gen().seed; }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive == minInclusive) return minInclusive;
    // A reversed range yields values in (max, min], as the usual engine does.
    bool reversed = maxExclusive < minInclusive;
    long long lo = reversed ? maxExclusive + 1LL : minInclusive;
    long long span = reversed ? static_cast<long long>(minInclusive) - maxExclusive
                              : static_cast<long long>(maxExclusive) - minInclusive;
    std::uint64_t r = Gen().engine();
    return static_cast<int>(lo + static_cast<long long>((r * static_cast<std::uint64_t>(span)) >> 32));
}

float Random::value() {
    // 24 bits of randomness over [0, 1] with both ends reachable.
    std::uint32_t r = Gen().engine() >> 8;
    return static_cast<float>(r) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
