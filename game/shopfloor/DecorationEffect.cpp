/*
 * Turns one decoration into a change of the day's rules. Apply first asks WaitTimeFactorCut
 * whether the type shortens the customer pause, and otherwise looks for a counter on the round
 * manager. Nothing remembers what was applied, so calling it twice for one decoration counts
 * twice.
 */
#include "game/shopfloor/DecorationEffect.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/npc/CustomerManager.h"
#include "game/round/GamePlayManager.h"

namespace {

// The round manager's counter a decoration raises, or null for none.
int* RoundCounter(OBJECTTYPE type, GamePlayManager& round) {
    switch (type) {
        case OBJECTTYPE::Decoration_Tips:
            return &round.MoneyTipsBonus;
        case OBJECTTYPE::Decoration_GoldAtEnd:
            return &round.MoneyEndBonus;
        case OBJECTTYPE::Decoration_FasterPlants:
            return &round.PlantGrowingBonus;
        case OBJECTTYPE::Decoration_FasterCandy:
            return &round.CandyMakingBonus;
        case OBJECTTYPE::Decoration_LongerStayCustomers:
            return &round.LongerStayCustomersBonus;
        case OBJECTTYPE::Decoration_LowerEnemySpawnGhosts:
            return &round.LowerEnemySpawnBonusGhosts;
        case OBJECTTYPE::Decoration_LowerEnemySpawnSlimes:
            return &round.LowerEnemySpawnBonusSlimes;
        case OBJECTTYPE::Decoration_LowerEnemySpawnThieves:
            return &round.LowerEnemySpawnBonusThieves;
        default:
            return nullptr;
    }
}

// Answers without a round manager, so Apply can tell an unrelated type from a missing manager. Its
// cases must match RoundCounter: a type listed only there would never be raised, and one listed
// only here would do nothing, without a log line.
bool RaisesRoundCounter(OBJECTTYPE type) {
    switch (type) {
        case OBJECTTYPE::Decoration_Tips:
        case OBJECTTYPE::Decoration_GoldAtEnd:
        case OBJECTTYPE::Decoration_FasterPlants:
        case OBJECTTYPE::Decoration_FasterCandy:
        case OBJECTTYPE::Decoration_LongerStayCustomers:
        case OBJECTTYPE::Decoration_LowerEnemySpawnGhosts:
        case OBJECTTYPE::Decoration_LowerEnemySpawnSlimes:
        case OBJECTTYPE::Decoration_LowerEnemySpawnThieves:
            return true;
        default:
            return false;
    }
}

}  // namespace

float DecorationEffect::WaitTimeFactorCut(OBJECTTYPE type) {
    switch (type) {
        case OBJECTTYPE::Decoration_FasterCustomers:
            return 0.1f;
        case OBJECTTYPE::Decoration_PotionBrewing:
            return 0.3f;
        default:
            return 0.0f;
    }
}

void DecorationEffect::Apply(OBJECTTYPE type, GamePlayManager* round, CustomerManager* customers) {
    // A cut of 0 means the type isn't about the pause. Cuts are subtracted, not multiplied: a
    // factor of 1.0 becomes 0.6 after one cut of 0.1 and one of 0.3. No lower limit is applied
    // here.
    if (const float cut = WaitTimeFactorCut(type); cut > 0.0f) {
        if (customers) {
            customers->WaitTimeFactor -= cut;
        } else {
            engine::Debug::Log(std::string(ObjectTypeName(type)) +
                               ": no customer manager in this scene, no effect");
        }
        return;
    }
    // Checked before the manager, so a type without an effect produces no log line.
    if (!RaisesRoundCounter(type)) return;
    if (!round) {
        engine::Debug::Log(std::string(ObjectTypeName(type)) +
                           ": no round manager in this scene, no effect");
        return;
    }
    if (int* counter = RoundCounter(type, *round)) *counter += 1;
}
