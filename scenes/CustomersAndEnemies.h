#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/npc/EnemySpawnTable.h"

namespace engine {
class Scene;
}
class CustomerController;
class CustomerManager;
class NPCSpawnManager;
struct ShopFloor;

// What AddCustomersAndEnemies made.
struct ShopVisitors {
    engine::Ref<CustomerManager> manager;
    std::vector<engine::Ref<CustomerController>> customers;
    // In the order of the enemy table.
    std::vector<engine::Ref<NPCSpawnManager>> spawners;
};

// Adds the customers and the enemies to a built shop floor: one customer per counter point of
// the map (the floor's TargetPointCustomer markers), all coming in at its SpawnPointCustomer
// marker, the customer manager that sends them back, and the enemy spawners of the enemy table
// (assets/data/enemy_spawns.txt), placed on the players' side of the counter. Call it inside a
// scene builder, after the floor.
ShopVisitors AddCustomersAndEnemies(engine::Scene& scene, const ShopFloor& floor);
// The same with a table of one's own (tests).
ShopVisitors AddCustomersAndEnemies(const ShopFloor& floor, const EnemySpawnTable& table);

// The free cells (centres, y 0) of the players' side of the counter, top row first; the places
// of floor spawners. Exposed for tests and tools.
std::vector<engine::Vector3> EnemyFloorCells(const ShopFloor& floor);
