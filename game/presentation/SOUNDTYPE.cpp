#include "game/presentation/SOUNDTYPE.h"

#include <array>

namespace {

constexpr std::array<std::string_view, kSoundTypeCount> kNames = {
    "HoldItem",
    "LayDownItem",
    "Door",
    "Coin1",
    "Coin2",
    "Coin3",
    "Bubble1",
    "Bubble2",
    "Bubble3",
    "Bottle",
    "BellRing",
    "Swing1",
    "Swing2",
    "Swing3",
    "Well",
    "Plant",
    "MortarAndPestle",
    "BrewingStand",
    "UseItem",
    "SpawnItem",
    "ButtonClick",
    "Furnace",
    "TimerBeep",
    "TimerEnd",
    "Fail",
    "Chest",
    "HoldBottle",
    "LayDownBottle",
    "StartBrewing",
    "Trash",
    "DustTank",
    "Wish",
    "DestroyGlass",
    "DestroyDust",
    "DestroyFruit",
    "CustomerHappy1",
    "CustomerHappy2",
    "SpawnThief",
    "DespawnThief",
    "FleeThief",
    "CandyMaker",
    "Ghost",
    "StealThief",
    "SlimeSpawn",
    "SlimeDespawn",
    "SlimeEnter",
    "SlimeExit",
    "CandyEaten",
    "CurseEnd",
    "UISelect",
    "ColorInverterStart",
    "ColorInverterEnd",
};

}  // namespace

std::string_view SoundTypeName(SOUNDTYPE type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kSoundTypeCount ? kNames[static_cast<size_t>(i)] : std::string_view{};
}
