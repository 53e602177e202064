#pragma once

#include <cstdint>

// The colour of an item, a station or a customer's wish. The value is also the index of the
// type's display colour in the colour collection.
enum class ColorType : std::int32_t {
    None = 0,
    Red = 1,
    Yellow = 2,
    Blue = 3,
    Orange = 4,  // red + yellow
    Green = 5,   // yellow + blue
    Purple = 6,  // red + blue
    Black = 7,   // darkened
    White = 8,   // lightened
    Gray = 9,    // every mix that makes nothing better
    Brown = 10,
    RandomRYB = 11,     // shown as red, yellow or blue, drawn anew each time
    RandomRYBOGP = 12,  // shown as one of the primaries or secondaries
    RandomAll = 13,     // shown as any of red to white
};
