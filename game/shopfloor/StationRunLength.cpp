/*
 * Turns skill and bonus terms into whole seconds. Plant and brewing runs go through SkillOrBase
 * and then WithBonus, the mortar skips the bonus, and the furnace has its own base of 20.
 */
#include "game/shopfloor/StationRunLength.h"

#include <algorithm>

namespace StationRunLength {

namespace {
int AtLeastShortest(int d) {
    return std::max(d, kShortest);
}

int SkillOrBase(bool skill, bool skillsEnabled, int level) {
    if (!skill) return 10;
    return skillsEnabled ? 10 - level : 5;
}

// From 6 s, two bonuses leave 2 s; a third gives 0, which is raised to 1.
int WithBonus(int d, int bonus) {
    d -= 2 * bonus;
    if (d < 2) d = 1;
    return AtLeastShortest(d);
}
}  // namespace

int Plant(bool skill, bool skillsEnabled, int level, int growingBonus) {
    return WithBonus(SkillOrBase(skill, skillsEnabled, level), growingBonus);
}

int Brewing(bool skill, bool skillsEnabled, int level, int brewingBonus) {
    return WithBonus(SkillOrBase(skill, skillsEnabled, level), brewingBonus);
}

int Mortar(bool herbMarked, bool skillsEnabled, int level) {
    return AtLeastShortest(SkillOrBase(herbMarked, skillsEnabled, level));
}

int Furnace(bool herbMarked, bool skillsEnabled, int level) {
    int d = 20;
    // With skills off a marked herb still takes 20 s, unlike in the mortar.
    if (herbMarked && skillsEnabled) d = 20 - 2 * level;
    return AtLeastShortest(d);
}

int ColorInverterHerb(bool herbMarked, bool skillsEnabled, int level) {
    return Furnace(herbMarked, skillsEnabled, level);
}

int ColorInverterPotion() {
    return 20;
}

int CandyMaker(int candyBonus) {
    // Three bonuses give exactly 1; a fourth would give -2, so the floor holds it at 1.
    return AtLeastShortest(10 - 3 * candyBonus);
}

}  // namespace StationRunLength
