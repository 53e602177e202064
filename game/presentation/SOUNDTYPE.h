#pragma once

#include <string_view>

// Every sound the game plays. The value is the sound's place in the audio manager's clip table,
// so the table is filled in exactly this order.
enum class SOUNDTYPE : int {
    HoldItem = 0,
    LayDownItem = 1,
    Door = 2,
    Coin1 = 3,
    Coin2 = 4,
    Coin3 = 5,
    Bubble1 = 6,
    Bubble2 = 7,
    Bubble3 = 8,
    Bottle = 9,
    BellRing = 10,
    Swing1 = 11,
    Swing2 = 12,
    Swing3 = 13,
    Well = 14,
    Plant = 15,
    MortarAndPestle = 16,
    BrewingStand = 17,
    UseItem = 18,
    SpawnItem = 19,
    ButtonClick = 20,
    Furnace = 21,
    TimerBeep = 22,
    TimerEnd = 23,
    Fail = 24,
    Chest = 25,
    HoldBottle = 26,
    LayDownBottle = 27,
    StartBrewing = 28,
    Trash = 29,
    DustTank = 30,
    Wish = 31,
    DestroyGlass = 32,
    DestroyDust = 33,
    DestroyFruit = 34,
    CustomerHappy1 = 35,
    CustomerHappy2 = 36,
    SpawnThief = 37,
    DespawnThief = 38,
    FleeThief = 39,
    CandyMaker = 40,
    Ghost = 41,
    StealThief = 42,
    SlimeSpawn = 43,
    SlimeDespawn = 44,
    SlimeEnter = 45,
    SlimeExit = 46,
    CandyEaten = 47,
    CurseEnd = 48,
    UISelect = 49,
    ColorInverterStart = 50,
    ColorInverterEnd = 51,
};

// How many sound types there are (the clip table's length).
inline constexpr int kSoundTypeCount = 52;

// The member's name as written above ("MortarAndPestle"); empty for a value outside the list.
std::string_view SoundTypeName(SOUNDTYPE type);
