#pragma once

#include <vector>

#include "engine/core/Vector3.h"
#include "game/bots/BotGrid.h"
#include "game/core/ColorType.h"
#include "game/shopfloor/OBJECTTYPE.h"

class CustomerController;
class ItemInfo;
class NPCController;
class ObjectController;
class PlayerController;

// What a bot sees of the shop floor in one look: the floor's open cells, the stations, the items
// lying about (on the floor or on a station), the customers waiting at the counter and the
// enemies. It reads the scene's objects the way the screen shows them, and changes nothing.
class BotWorld {
public:
    // The open cells, probed once: floor under the cell and nothing solid on it.
    static BotGrid ScanFloor();
    // This frame's stations, items, customers and enemies.
    void Look();

    static BotCell CellOf(const engine::Vector3& p);

    std::vector<ObjectController*> stations;
    std::vector<ItemInfo*> items;              // lying free, not in anyone's hands
    std::vector<CustomerController*> waiting;  // at the counter, least patience left first
    std::vector<NPCController*> enemies;
    std::vector<PlayerController*> players;
    // Where players stand to serve the customers' places (kept from look to look).
    std::vector<BotCell> servingCells;

    std::vector<ObjectController*> StationsOf(OBJECTTYPE type) const;
    // The item lying on a station's cell (its product or what was set on it), or null.
    ItemInfo* ProductOn(const ObjectController& station) const;
    // A customer's patience left in seconds.
    static int PatienceLeft(const CustomerController& c);
};
