/*
 * Sets up the shop floor's layer names and collision rules, and moves whole object trees between
 * layers.
 */
#include "game/shopfloor/FloorLayers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace FloorLayers {

void Setup() {
    LayerMask::SetLayerName(Player, "Player");
    LayerMask::SetLayerName(PlayerTrigger, "PlayerTrigger");
    LayerMask::SetLayerName(Item, "Item");
    LayerMask::SetLayerName(CarriedItem, "CarriedItem");
    LayerMask::SetLayerName(NPC, "NPC");
    for (int layer = 0; layer < 32; ++layer) {
        // The last argument means "ignore", so the carried layer is cut off from all 32 layers,
        // itself included, except NPC.
        Physics::IgnoreLayerCollision(CarriedItem, layer, layer != NPC);
    }
    Physics::IgnoreLayerCollision(PlayerTrigger, Player, true);
    Physics::IgnoreLayerCollision(PlayerTrigger, PlayerTrigger, true);
}

void SetLayerRecursively(GameObject* object, int layer) {
    if (!object) return;
    object->layer = layer;
    // Children may hold their own colliders, and a layer set on the parent alone wouldn't reach
    // them.
    for (int i = 0, n = object->ChildCount(); i < n; ++i) {
        SetLayerRecursively(object->ChildAt(i), layer);
    }
}

}  // namespace FloorLayers
