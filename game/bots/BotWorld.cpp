/*
 * Turns the scene into what bots plan with. ScanFloor builds the lasting grid from colliders, and
 * Look takes a fresh snapshot of stations, players, loose items, waiting customers and enemies.
 * StationsOf and ProductOn search that snapshot, so they are only as current as the last Look.
 * CellOf gives all of them the same mapping from world position to cell.
 */
#include "game/bots/BotWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/npc/BEHAVIORSTATES.h"
#include "game/npc/CustomerController.h"
#include "game/npc/NPCController.h"
#include "game/shopfloor/FloorLayers.h"
#include "game/shopfloor/ItemInfo.h"
#include "game/shopfloor/ObjectController.h"
#include "game/shopfloor/PlayerController.h"
#include "game/shopfloor/ShopFloorTags.h"

using namespace engine;

// Cells are centred on whole coordinates: x 1.4 falls in cell 1 and 1.6 in cell 2. Halves round
// away from zero, so -2.5 becomes -3.
BotCell BotWorld::CellOf(const Vector3& p) {
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.z))};
}

BotGrid BotWorld::ScanFloor() {
    int minX = std::numeric_limits<int>::max(), minZ = minX;
    int maxX = std::numeric_limits<int>::min(), maxZ = maxX;
    for (GameObject* wall : GameObject::FindGameObjectsWithTag(ShopFloorTags::Solid)) {
        const BotCell c = CellOf(wall->transform()->position());
        minX = std::min(minX, c.x);
        minZ = std::min(minZ, c.z);
        maxX = std::max(maxX, c.x);
        maxZ = std::max(maxZ, c.z);
    }
    // With no Solid object the bounds keep their extreme start values, and the size computed below
    // would overflow.
    if (minX > maxX) return {};
    BotGrid grid(minX, minZ, maxX - minX + 1, maxZ - minZ + 1);
    // Players, enemies and items move about, so their layers are left out; otherwise the cells
    // they stand on during the scan would stay closed.
    const int mask =
        ~((1 << FloorLayers::PlayerTrigger) | (1 << FloorLayers::CarriedItem) |
          (1 << FloorLayers::Player) | (1 << FloorLayers::NPC) | (1 << FloorLayers::Item));
    for (int z = minZ; z <= maxZ; ++z) {
        for (int x = minX; x <= maxX; ++x) {
            bool floor = false;
            bool solid = false;
            for (Collider* c :
                 Physics::OverlapBox(Vector3(static_cast<float>(x), 0.0f, static_cast<float>(z)),
                                     Vector3(0.3f, 0.3f, 0.3f), Quaternion::identity(), mask,
                                     QueryTriggerInteraction::Collide)) {
                GameObject* o = c->gameObject();
                // Triggers are part of the query, so an Untagged trigger can mark floor while a
                // GroundDestroyer trigger closes the cell. Solid wins over floor whatever order
                // the colliders come in.
                if (o->CompareTag(ShopFloorTags::GroundDestroyer)) solid = true;
                if (!c->isTrigger) solid = true;
                if (o->CompareTag(ShopFloorTags::Untagged)) floor = true;
            }
            grid.SetOpen({x, z}, floor && !solid);
        }
    }
    return grid;
}

// Rebuilds every list except servingCells, which only grows, so a serving place stays known after
// its customer is gone.
void BotWorld::Look() {
    stations = FindObjectsOfType<ObjectController>();
    players = FindObjectsOfType<PlayerController>();
    items.clear();
    for (ItemInfo* item : FindObjectsOfType<ItemInfo>()) {
        GameObject* go = item->gameObject();
        if (!go->CompareTag(ShopFloorTags::Item) || item->IsBreaking()) continue;
        auto* box = go->GetComponent<BoxCollider>();
        if (!box || !box->enabled()) continue;  // in someone's hands
        items.push_back(item);
    }
    waiting.clear();
    for (CustomerController* c : FindObjectsOfType<CustomerController>()) {
        // The places customers wait at are served from the cell below the counter in front.
        for (const auto& place : c->DestinationPoints) {
            if (!place) continue;
            const BotCell at = CellOf(place->position());
            // A place at cell (4, 9) is served from (4, 7), with the counter between them.
            const BotCell serve{at.x, at.z - 2};
            if (std::find(servingCells.begin(), servingCells.end(), serve) == servingCells.end()) {
                servingCells.push_back(serve);
            }
        }
        if (c->ActualBehaviorState == BEHAVIORSTATES::Wait &&
            c->ItemWishColorType != ColorType::None) {
            waiting.push_back(c);
        }
    }
    // Least patience first; the stable sort leaves customers with equal patience in the order they
    // were found.
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](const CustomerController* a, const CustomerController* b) {
                         return PatienceLeft(*a) < PatienceLeft(*b);
                     });
    enemies = FindObjectsOfType<NPCController>();
}

std::vector<ObjectController*> BotWorld::StationsOf(OBJECTTYPE type) const {
    std::vector<ObjectController*> out;
    for (ObjectController* s : stations) {
        if (s->ObjectType == type) out.push_back(s);
    }
    return out;
}

// Returns the nearest loose item within 0.45 of the product spot, or null. For a station at (3, 5)
// the spot is (3, 5.25): an item at (3, 5.5) is 0.25 away and counts, one at (3, 4) is 1.25 away
// and does not.
ItemInfo* BotWorld::ProductOn(const ObjectController& station) const {
    // A station's product appears a quarter of a cell up from its centre; an item lying on the
    // floor in front of the station is not its product.
    const Vector3 at = station.transform()->position() + Vector3(0, 0, 0.25f);
    ItemInfo* best = nullptr;
    float bestDistance = 0.45f;
    for (ItemInfo* item : items) {
        const Vector3 p = item->transform()->position();
        const float d = std::hypot(p.x - at.x, p.z - at.z);
        if (d < bestDistance) {
            best = item;
            bestDistance = d;
        }
    }
    return best;
}

// Patience 30 with 45 tenths used gives (300 - 45) / 10, cut to 25 whole seconds.
int BotWorld::PatienceLeft(const CustomerController& c) {
    // The wait is counted in tenths of a second against a patience in whole seconds.
    return (10 * c.PatienceTime() - c.PatienceUsed()) / 10;
}
