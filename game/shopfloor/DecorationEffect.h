#pragma once

#include "game/shopfloor/OBJECTTYPE.h"

class CustomerManager;
class GamePlayManager;

// What a bought decoration changes in the rules of the day: it raises one of the round
// manager's bonus counters or shortens the customer manager's pause before the next customer.
// Every unlocked decoration applies its effect once as the day starts, so copies add up.
class DecorationEffect {
public:
    // The pause factor each decoration of the type takes off (0 for the others).
    static float WaitTimeFactorCut(OBJECTTYPE type);
    // Applies the effect of one decoration of `type`; other types change nothing. A manager the
    // effect needs that the scene lacks is skipped with a log line.
    static void Apply(OBJECTTYPE type, GamePlayManager* round, CustomerManager* customers);
};
