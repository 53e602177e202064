#pragma once

#include <vector>

#include "game/core/ColorType.h"

// The herb colours a potion colour is made of, as bots brew it: a primary from its own herb, an
// orange, green or purple from the dusts of two primaries mixed, black and white from the potion
// brewed for them (see BrewColorOf). Empty for the colours bots do not make.
inline std::vector<ColorType> PrimariesOf(ColorType wish) {
    switch (wish) {
        case ColorType::Black:
            return {ColorType::Red};
        case ColorType::White:
            return {ColorType::Yellow};
        case ColorType::Red:
        case ColorType::Yellow:
        case ColorType::Blue:
            return {wish};
        case ColorType::Orange:
            return {ColorType::Red, ColorType::Yellow};
        case ColorType::Green:
            return {ColorType::Yellow, ColorType::Blue};
        case ColorType::Purple:
            return {ColorType::Red, ColorType::Blue};
        default:
            return {};
    }
}

// The colour a wish is brewed in: its own; for a black potion a red one that coal darkens, for
// a white one a yellow one that the colour inverter turns white.
inline ColorType BrewColorOf(ColorType wish) {
    if (wish == ColorType::Black) return ColorType::Red;
    if (wish == ColorType::White) return ColorType::Yellow;
    return wish;
}

inline bool IsPrimaryColor(ColorType c) {
    return c == ColorType::Red || c == ColorType::Yellow || c == ColorType::Blue;
}
