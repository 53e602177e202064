#include "game/core/ColorCalculator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// The colour arithmetic is single precision, one rounding per step and in this order, so that
// every colour comes out the same on every machine. Fusing a multiply and an add into one
// rounding would change some results; this file never lets the compiler do that.
#if defined(__clang__)
#pragma clang fp contract(off)
#define FM_EXACT_FLOAT
#elif defined(__GNUC__)
#define FM_EXACT_FLOAT __attribute__((optimize("fp-contract=off")))
#else
#define FM_EXACT_FLOAT
#endif

namespace {

float Min3(float a, float b, float c) {
    return std::min(a, std::min(b, c));
}
float Max3(float a, float b, float c) {
    return std::max(a, std::max(b, c));
}

// A whole number 0 to 255 as a byte (anything else, NaN too, clamped into that range).
std::uint8_t ToByte(float whole) {
    return static_cast<std::uint8_t>(whole > 255.0f ? 255.0f : (whole >= 0.0f ? whole : 0.0f));
}

}  // namespace

FM_EXACT_FLOAT engine::Vector3 ColorCalculator::RGBtoRYB(engine::Color32 color) {
    float r = color.r;
    float g = color.g;
    float b = color.b;
    const float w = Min3(r, g, b);
    r -= w;
    g -= w;
    b -= w;
    const float m = Max3(r, g, b);
    float y = std::min(r, g);
    r -= y;
    g -= y;
    if (b > 0 && g > 0) {
        b /= 2.0f;
        g /= 2.0f;
    }
    y += g;
    b += g;
    const float n = Max3(r, y, b);
    if (n > 0) {
        const float scale = m / n;
        r *= scale;
        y *= scale;
        b *= scale;
    }
    return {std::floor(w + r), std::floor(w + y), std::floor(w + b)};
}

FM_EXACT_FLOAT engine::Color32 ColorCalculator::RYBtoRGB(engine::Vector3 ryb) {
    float r = ryb.x;
    float y = ryb.y;
    float b = ryb.z;
    const float w = Min3(r, y, b);
    r -= w;
    y -= w;
    b -= w;
    const float m = Max3(r, y, b);
    float g = std::min(y, b);
    y -= g;
    b -= g;
    if (b > 0 && g > 0) {
        b *= 2.0f;
        g *= 2.0f;
    }
    r += y;
    g += y;
    const float n = Max3(r, g, b);
    if (n > 0) {
        const float scale = m / n;
        r *= scale;
        g *= scale;
        b *= scale;
    }
    return {ToByte(std::floor(w + r)), ToByte(std::floor(w + g)), ToByte(std::floor(w + b)), 255};
}

FM_EXACT_FLOAT engine::Color32 ColorCalculator::MixColorsRealistic(engine::Color32 color1,
                                                                   engine::Color32 color2) {
    const engine::Vector3 a = RGBtoRYB(color1);
    const engine::Vector3 b = RGBtoRYB(color2);
    const engine::Vector3 mid((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.z + b.z) * 0.5f);
    return RYBtoRGB(mid);
}

engine::Color32 ColorCalculator::CopyColor(engine::Color32 color1, engine::Color32 color2) {
    const bool white = color1.r == 255 && color1.g == 255 && color1.b == 255;
    return white ? color2 : color1;
}

engine::Vector3 ColorCalculator::GetHighestRYBColorValueIndex(engine::Vector3 v) {
    auto top = [](float self, float o1, float o2) {
        return self >= o1 && self >= o2 ? 1.0f : 0.0f;
    };
    return {top(v.x, v.y, v.z), top(v.y, v.x, v.z), top(v.z, v.x, v.y)};
}

FM_EXACT_FLOAT engine::Color32 ColorCalculator::ToColor32(const engine::Color& color) {
    auto conv = [](float v) {
        const float scaled = (v > 1.0f ? 1.0f : (v >= 0.0f ? v : 0.0f)) * 255.0f;  // NaN: 0
        return static_cast<std::uint8_t>(std::nearbyint(scaled));                  // halves to even
    };
    return {conv(color.r), conv(color.g), conv(color.b), conv(color.a)};
}

engine::Color ColorCalculator::ToColor(engine::Color32 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}
