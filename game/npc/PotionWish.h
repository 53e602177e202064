#pragma once

#include "game/core/ColorType.h"

// One prescribed wish: a potion colour and whether it has to come in a huge flask.
struct PotionWish {
    ColorType PotionColor = ColorType::None;
    bool HugePotion = false;

    bool operator==(const PotionWish&) const = default;
};
