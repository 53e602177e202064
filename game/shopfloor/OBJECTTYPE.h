#pragma once

#include <cstdint>
#include <string_view>

// What a station is; the one station component behaves by it.
enum class OBJECTTYPE : std::int32_t {
    Unknown = 0,
    Well = 1,
    Plant = 2,
    BrewingStand_DEPRECATED = 3,
    MortarAndPestle = 4,
    BrewingStandWaterTank = 5,
    BrewingStandDustTank = 6,
    BrewingStandFlaskHolder = 7,
    FlaskBox = 8,
    Trash = 9,
    Furnace = 10,
    SpawnPointPlayer = 11,
    SpawnPointCustomer = 12,
    TargetPointCustomer = 13,
    Chest = 14,
    CandyMaker = 15,
    ColorInverter = 16,
    UNUSED4 = 17,
    Decoration_Tips = 18,
    Decoration_GoldAtEnd = 19,
    Decoration_FasterCustomers = 20,
    Decoration_FasterPlants = 21,
    Decoration_FasterCandy = 22,
    Decoration_UNUSED = 23,
    Decoration_LongerStayCustomers = 24,
    Decoration_PotionBrewing = 25,
    Decoration_LowerEnemySpawnGhosts = 26,
    Decoration_LowerEnemySpawnSlimes = 27,
    Decoration_LowerEnemySpawnThieves = 28,
};

// The member's name as written above ("MortarAndPestle"); empty for a value outside the list.
std::string_view ObjectTypeName(OBJECTTYPE type);
