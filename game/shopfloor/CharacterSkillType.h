#pragma once

#include <cstdint>

// The skill a character skin gives its player. Only four skins carry a skill that has a name;
// the others work through their skin number alone.
enum class CharacterSkillType : std::int32_t {
    Unknown = 0,
    Mary = 1,   // skin 1: tips on every item this player sells
    Loki = 2,   // skin 9: the next customer comes sooner
    Surt = 3,   // skin 5: faster furnace and colour inverter
    Cammy = 4,  // skin 3: faster grinding
};
