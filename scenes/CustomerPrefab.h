#pragma once

#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/core/ColorType.h"

namespace engine {
class Transform;
}

// Tuning of a customer template.
struct CustomerLook {
    // The wish pool: three primaries, then three mixed colours.
    std::vector<ColorType> wishes = {ColorType::Red,    ColorType::Yellow, ColorType::Blue,
                                     ColorType::Orange, ColorType::Green,  ColorType::Purple};
    // The counter points the customer may walk to, and the one it does walk to.
    std::vector<engine::Ref<engine::Transform>> destinations;
    int destinationIndex = 1;
};

// One customer: its walking look (from the customer sheet, never a player's), shadow, hand, a
// trigger volume that reaches over the counter to the players in front of it, and over its head
// the wish bubble (flask, colour, glyph), the patience ring, the mood and the payment pop-up.
engine::Prefab CustomerPrefab(const CustomerLook& look);
