#pragma once

// How many whole seconds each station's run lasts, from the skill and bonus terms that shorten
// it. Every timed run lasts at least one second: a run of no length would take its input and
// make nothing.
namespace StationRunLength {
inline constexpr int kShortest = 1;

// 10 s; with the acting player's skill 10 - level (skills on) or 5 (skills off); then
// 2 s less per growing bonus.
int Plant(bool skill, bool skillsEnabled, int level, int growingBonus);
// The same rule for one run of the brewing stand, with the brewing bonus.
int Brewing(bool skill, bool skillsEnabled, int level, int brewingBonus);
// 10 s; a herb marked by the grinding skill: 10 - level (skills on) or 5 (skills off).
int Mortar(bool herbMarked, bool skillsEnabled, int level);
// 20 s; a herb marked by the burning skill: 20 - 2 x level with skills on.
int Furnace(bool herbMarked, bool skillsEnabled, int level);
int ColorInverterHerb(bool herbMarked, bool skillsEnabled, int level);
int ColorInverterPotion();
// 10 s, 3 s less per candy bonus.
int CandyMaker(int candyBonus);
}  // namespace StationRunLength
