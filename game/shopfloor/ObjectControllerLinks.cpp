// The station's links to the round manager and to the players.
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "game/npc/CustomerController.h"
#include "game/round/GamePlayManager.h"
#include "game/shopfloor/FloorLayers.h"
#include "game/shopfloor/ObjectController.h"
#include "game/shopfloor/PlayerController.h"
#include "game/shopfloor/PlayerItemTrigger.h"

using namespace engine;

// An unset gameplayman gives 0 here and in the two readers below, so callers can use the result
// without a check of their own.
int ObjectController::PlantGrowingBonus() const {
    return gameplayman ? gameplayman->PlantGrowingBonus : 0;
}
int ObjectController::FasterPotionBrewingBonus() const {
    return gameplayman ? gameplayman->FasterPotionBrewingBonus : 0;
}
int ObjectController::CandyMakingBonus() const {
    return gameplayman ? gameplayman->CandyMakingBonus : 0;
}

// Fills the link the three bonus readers use; when the search finds nothing they give 0.
void ObjectController::FindRoundManager() {
    gameplayman = FindObjectOfType<GamePlayManager>();
}

GameObject* ObjectController::HeldItemOf(PlayerController* player) {
    return player ? player->HoldingItem.get() : nullptr;
}

GameObject* ObjectController::PlayerObject(PlayerController* player) {
    return player ? player->gameObject() : nullptr;
}

// Takes the plain object and looks the player up on it, so an object without a PlayerController is
// left alone. Whatever was in HoldingItem is overwritten.
void ObjectController::GiveToPlayer(GameObject* playerObject, GameObject* item) {
    if (!playerObject || !item) return;
    if (auto* player = playerObject->GetComponent<PlayerController>()) player->HoldingItem = item;
}

// Reads the item back from HoldingItem, so it has to run after GiveToPlayer has set it.
void ObjectController::AfterHandOver(PlayerController* player) {
    if (!player) return;
    if (GameObject* held = player->HoldingItem.get()) {
        // Only the solid boxes go off; the trigger boxes stay as they were.
        for (auto* box : held->GetComponents<BoxCollider>()) {
            if (!box->isTrigger) box->set_enabled(false);
        }
        FloorLayers::SetLayerRecursively(held, FloorLayers::CarriedItem);
    }
    // All three directions forget their target, so none keeps pointing at what it had found before
    // the hand-over.
    for (PlayerItemTrigger* trigger :
         {player->PlayerItemTriggerDown.get(), player->PlayerItemTriggerUp.get(),
          player->PlayerItemTriggerSide.get()}) {
        if (trigger) trigger->TriggerTarget = nullptr;
    }
    if (player->TriggerIndicator) player->TriggerIndicator->SetActive(true);
}

void ObjectController::MakeCustomerStartPoint(GameObject* customer) {
    if (!customer) return;
    if (auto* controller = customer->GetComponentInChildren<CustomerController>(true)) {
        controller->StartPoint = transform()->position();
    }
}
