// The station's links to the round manager and to the players.
#include "engine/core/Engine.h"
#include "game/shopfloor/ObjectController.h"

using namespace engine;

int ObjectController::PlantGrowingBonus() const {
    return 0;
}
int ObjectController::FasterPotionBrewingBonus() const {
    return 0;
}
int ObjectController::CandyMakingBonus() const {
    return 0;
}

void ObjectController::FindRoundManager() {}

GameObject* ObjectController::HeldItemOf(PlayerController*) {
    return nullptr;
}
GameObject* ObjectController::PlayerObject(PlayerController*) {
    return nullptr;
}
void ObjectController::GiveToPlayer(GameObject*, GameObject*) {}
void ObjectController::AfterHandOver(PlayerController*) {}
