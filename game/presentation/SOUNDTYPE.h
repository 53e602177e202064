#pragma once

#include <string_view>

// Every sound the game plays, once: the one list the enum, the count and the names below are
// made from, and the list the sound generator (tools/sfx/generate.py) reads. A sound's place in
// the list is its value and its place in the audio manager's clip table, so new sounds go at the
// end. Each sound needs a recipe, tools/sfx/recipes/<Name>.json.
#define SOUNDTYPE_LIST(X) \
    X(HoldItem)           \
    X(LayDownItem)        \
    X(Door)               \
    X(Coin1)              \
    X(Coin2)              \
    X(Coin3)              \
    X(Bubble1)            \
    X(Bubble2)            \
    X(Bubble3)            \
    X(Bottle)             \
    X(BellRing)           \
    X(Swing1)             \
    X(Swing2)             \
    X(Swing3)             \
    X(Well)               \
    X(Plant)              \
    X(MortarAndPestle)    \
    X(BrewingStand)       \
    X(UseItem)            \
    X(SpawnItem)          \
    X(ButtonClick)        \
    X(Furnace)            \
    X(TimerBeep)          \
    X(TimerEnd)           \
    X(Fail)               \
    X(Chest)              \
    X(HoldBottle)         \
    X(LayDownBottle)      \
    X(StartBrewing)       \
    X(Trash)              \
    X(DustTank)           \
    X(Wish)               \
    X(DestroyGlass)       \
    X(DestroyDust)        \
    X(DestroyFruit)       \
    X(CustomerHappy1)     \
    X(CustomerHappy2)     \
    X(SpawnThief)         \
    X(DespawnThief)       \
    X(FleeThief)          \
    X(CandyMaker)         \
    X(Ghost)              \
    X(StealThief)         \
    X(SlimeSpawn)         \
    X(SlimeDespawn)       \
    X(SlimeEnter)         \
    X(SlimeExit)          \
    X(CandyEaten)         \
    X(CurseEnd)           \
    X(UISelect)           \
    X(ColorInverterStart) \
    X(ColorInverterEnd)   \
    X(Deny)

enum class SOUNDTYPE : int {
#define SOUNDTYPE_MEMBER(name) name,
    SOUNDTYPE_LIST(SOUNDTYPE_MEMBER)
#undef SOUNDTYPE_MEMBER
};

// How many sound types there are (the clip table's length).
#define SOUNDTYPE_ONE(name) +1
inline constexpr int kSoundTypeCount = 0 SOUNDTYPE_LIST(SOUNDTYPE_ONE);
#undef SOUNDTYPE_ONE

// The member's name as written above ("MortarAndPestle"); empty for a value outside the list.
std::string_view SoundTypeName(SOUNDTYPE type);
