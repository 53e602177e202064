/*
 * Finds the first key at or after the given time and blends towards it from the key before, which
 * is why the keys must be in rising time.
 */
#include "game/presentation/ColorGradient.h"

#include <cstddef>

engine::Color ColorGradient::Evaluate(float time) const {
    if (keys.empty()) return engine::Color::white();
    if (time <= keys.front().time) return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (time > b.time) continue;
        const float span = b.time - a.time;
        // With keys at 0.2 and 0.6, a time of 0.3 gives 0.1 / 0.4, a quarter of the way.
        const float f = span > 0.0f ? (time - a.time) / span : 1.0f;
        return engine::Color(
            a.color.r + (b.color.r - a.color.r) * f, a.color.g + (b.color.g - a.color.g) * f,
            a.color.b + (b.color.b - a.color.b) * f, a.color.a + (b.color.a - a.color.a) * f);
    }
    return keys.back().color;
}
