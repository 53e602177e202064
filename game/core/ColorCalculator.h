#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

// Arithmetic on display colours: the painter's red-yellow-blue space (a triple x = red,
// y = yellow, z = blue, each a whole number 0 to 255), conversions to and from RGB bytes, and
// a mix of two colours the way paint mixes.
class ColorCalculator {
public:
    // Alpha is ignored.
    static engine::Vector3 RGBtoRYB(engine::Color32 color);
    // The result is opaque.
    static engine::Color32 RYBtoRGB(engine::Vector3 ryb);
    // The average of both colours in RYB space, back in RGB; always opaque.
    static engine::Color32 MixColorsRealistic(engine::Color32 color1, engine::Color32 color2);
    // color1, unless it is white (red, green and blue 255; alpha aside): then color2.
    static engine::Color32 CopyColor(engine::Color32 color1, engine::Color32 color2);
    // 1 for each component that is at least as large as both others, 0 for the rest.
    static engine::Vector3 GetHighestRYBColorValueIndex(engine::Vector3 values);

    // Float colour to bytes: each channel clamped to 0..1, times 255, rounded to the nearest
    // whole number with halves going to the even one (0.5 gives 128, 0.3 gives 76).
    static engine::Color32 ToColor32(const engine::Color& color);
    // Bytes to float colour: each byte / 255.
    static engine::Color ToColor(engine::Color32 color);
};
