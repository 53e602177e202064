#pragma once

// The game's achievements. The number is the achievement's index id at the store.
enum class ACHIEVEMENT {
    FirstDay = 0,
    JuniorAlchemist = 1,
    SeniorAlchemist = 2,
    MasterAlchemist = 3,
    FullHouse = 4,
    Functionality = 5,
    BeautifulShop = 6,
    StillPoor = 7,
    Rich = 8,
    Richer = 9,
    Richest = 10,
    Decadent = 11,
};
