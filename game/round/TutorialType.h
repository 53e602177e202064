#pragma once

// The kinds of one-time tutorial; the number is the kind's place in the saved tutorial states.
enum class TutorialType {
    Bucket = 0,
    Well = 1,
    Plant = 2,
    MortarAndPestle = 3,
    BewingStand = 4,
    Furnace = 5,
    CandyMaker = 6,
    Slime = 7,
    Ghost = 8,
    Thief = 9,
    Darken = 10,
    Lighten = 11,
};
