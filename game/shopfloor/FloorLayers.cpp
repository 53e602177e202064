#include "game/shopfloor/FloorLayers.h"

#include <utility>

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
    LayerMask::SetLayerName(Station, "Station");
    static constexpr std::pair<int, int> kUnseen[] = {
        {Player, PlayerTrigger},      {Player, CarriedItem}, {PlayerTrigger, PlayerTrigger},
        {PlayerTrigger, CarriedItem}, {Item, CarriedItem},   {CarriedItem, CarriedItem},
        {CarriedItem, Station},
    };
    for (const auto& [a, b] : kUnseen) Physics::IgnoreLayerCollision(a, b, true);
}

void SetLayerRecursively(GameObject* object, int layer) {
    if (!object) return;
    object->layer = layer;
    for (int i = 0, n = object->ChildCount(); i < n; ++i) {
        SetLayerRecursively(object->ChildAt(i), layer);
    }
}

}  // namespace FloorLayers
