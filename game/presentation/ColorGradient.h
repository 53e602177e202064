#pragma once

#include <vector>

#include "engine/core/Color.h"

// A colour gradient: colours at places from 0 to 1, blended linearly between them; before the
// first key the first colour, after the last the last one. No keys: white.
struct ColorGradient {
    struct Key {
        float time = 0.0f;
        engine::Color color;
    };
    std::vector<Key> keys;  // in rising time

    engine::Color Evaluate(float time) const;
};
