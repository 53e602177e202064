/*
 * Holds a colour either as floats for arithmetic or as bytes for compact storage. Color32 turns
 * into Color implicitly, while the way back needs an explicit FromColor because it clamps and
 * rounds. Arithmetic on Color doesn't clamp, so intermediate results may leave the usual range.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color32;

// A colour with float channels in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // Compares the floats exactly, so two nearly equal results of arithmetic count as different.
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too, so halving the brightness this way also halves the opacity.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Adds alpha as well: red() + green() is {1, 1, 0, 2}, and FromColor would bring that alpha
    // back to 255.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }

    static Color Lerp(const Color& x, const Color& y, float t) {
        // Limits t to [0, 1], so the result never goes past x or y. From black to white, t = 0.25
        // gives 0.25 in each colour channel and alpha 1.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
};

// A colour with byte channels.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color32&) const = default;

    // Byte to float: value / 255.
    constexpr operator Color() const {  // NOLINT: implicit as in the usual engine
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Float to byte: clamp to [0, 1], times 255, rounded.
    static Color32 FromColor(const Color& c);
};

inline Color32 Color32::FromColor(const Color& c) {
    auto conv = [](float v) {
        // Clamping has to come before the cast, since converting a float outside the byte's range
        // is undefined in C++.
        v = v < 0 ? 0 : (v > 1 ? 1 : v);
        // Adding 0.5 turns truncation into rounding: 0.5 gives 128. A byte converted to Color and
        // back therefore keeps its value.
        return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
    };
    return {conv(c.r), conv(c.g), conv(c.b), conv(c.a)};
}

}  // namespace engine
