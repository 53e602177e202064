#pragma once

#include <vector>

#include "game/npc/PotionWish.h"

// A list of prescribed wishes; the story holds one per stage.
class PotionWishCollection {
public:
    std::vector<PotionWish> PotionWishes;
};
