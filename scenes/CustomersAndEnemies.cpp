/*
 * Turns the markers of a finished shop floor into customers and enemy spawners. World positions
 * are converted to grid cells relative to the floor's root and back, which lets the enemy places
 * be worked out in rows and columns. Customers come first, one per counter marker, and are handed
 * to their manager. Spawners are then made in two passes: the first creates them with their
 * places, the second gives them templates, since an elite slime's template refers to another
 * spawner that may stand later in the table. The floor itself is only read.
 */
#include "scenes/CustomersAndEnemies.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/npc/CustomerController.h"
#include "game/npc/CustomerManager.h"
#include "game/npc/NPCSpawnManager.h"
#include "scenes/CustomerPrefab.h"
#include "scenes/FloorScene.h"
#include "scenes/NpcPrefabs.h"

using namespace engine;

namespace {

using Cell = std::pair<int, int>;

// A floor without a root counts from the world origin.
Vector3 Origin(const ShopFloor& floor) {
    return floor.root ? floor.root->transform()->position() : Vector3{};
}

// Cell centres lie at whole offsets from the root and the nearest one wins: with the root at x 2,
// a point at x 5.4 is 3.4 away and falls in column 3. Height is ignored.
Cell CellOf(const ShopFloor& floor, const Vector3& p) {
    const Vector3 o = Origin(floor);
    return {static_cast<int>(std::lround(p.x - o.x)), static_cast<int>(std::lround(p.z - o.z))};
}

Vector3 PositionOf(const ShopFloor& floor, Cell c) {
    return Origin(floor) + Vector3(static_cast<float>(c.first), 0.0f, static_cast<float>(c.second));
}

// The rows on the players' side of the counter: below the counter, which runs one row in front
// of the customers' places; the whole inside of the map when it has no places.
std::pair<int, int> PlayerRows(const ShopFloor& floor) {
    // Rows 0 and height - 1 are the border, so the search starts at height - 2. In a map 12 rows
    // high with customers at row 9, the top goes from 10 to 7, which leaves out the counter at row
    // 8. The lowest marker decides, and a top below 1 makes the callers' loops yield nothing.
    int top = floor.height - 2;
    for (const auto& target : floor.customerTargets) {
        if (target) top = std::min(top, CellOf(floor, *target).second - 2);
    }
    return {1, top};
}

// `count` entries spread evenly over `from`; `phase` (0 to 1) shifts the picks, so that spawners
// of the same places do not all use the same cells.
std::vector<Vector3> Spread(const std::vector<Vector3>& from, int count, float phase = 0.5f) {
    std::vector<Vector3> out;
    if (from.empty()) return out;
    const int n = static_cast<int>(from.size());
    // Capping the count at the number of places keeps every step at one entry or more, so no place
    // is picked twice.
    count = std::min(count, n);
    for (int i = 0; i < count; ++i) {
        // Ten places and a count of 3 give indices 1, 5 and 8 at phase 0.5, but 0, 3 and 6 at
        // phase 0. The clamp below guards the upper end against rounding.
        const int index = static_cast<int>((static_cast<float>(i) + phase) * static_cast<float>(n) /
                                           static_cast<float>(count));
        out.push_back(from[static_cast<size_t>(std::min(index, n - 1))]);
    }
    return out;
}

std::vector<Vector3> SidePlaces(const ShopFloor& floor, bool left, int count) {
    const auto [bottom, top] = PlayerRows(floor);
    std::vector<Vector3> rows;
    // Columns 1 and width - 2 are the ones just inside the side walls. Unlike the floor cells,
    // these are not filtered for things standing on them.
    const int x = left ? 1 : floor.width - 2;
    for (int z = top; z >= bottom; --z) rows.push_back(PositionOf(floor, {x, z}));
    return Spread(rows, count);
}

GameObject* Point(const std::string& name, Transform* parent, const Vector3& at) {
    GameObject* go = GameObject::Create(name, parent);
    // Sets the world position after parenting, so the point lands at `at` wherever its parent
    // stands.
    go->transform()->set_position(at);
    return go;
}

}  // namespace

std::vector<Vector3> EnemyFloorCells(const ShopFloor& floor) {
    std::set<Cell> taken;
    for (const auto& placed : floor.placed) {
        GameObject* go = placed.get();
        if (go == nullptr) continue;
        // Decals on the floor (a rug, a doormat) leave the cell free; anything with a shape
        // (walls, stations, props, items) takes it.
        if (go->GetComponentsInChildren<Collider>(true).empty()) continue;
        // An object takes just the cell its own origin stands in, however far its colliders reach.
        // Colliders on inactive children count too, so a station that is switched off still keeps
        // its cell.
        taken.insert(CellOf(floor, go->transform()->position()));
    }
    // Players' starting cells are kept free so that no floor spawner puts an enemy on top of a
    // player.
    for (const auto& spawn : floor.playerSpawns)
        if (spawn) taken.insert(CellOf(floor, *spawn));
    const auto [bottom, top] = PlayerRows(floor);
    std::vector<Vector3> cells;
    for (int z = top; z >= bottom; --z) {
        for (int x = 1; x < floor.width - 1; ++x) {
            if (!taken.count({x, z})) cells.push_back(PositionOf(floor, {x, z}));
        }
    }
    return cells;
}

ShopVisitors AddCustomersAndEnemies(Scene&, const ShopFloor& floor) {
    return AddCustomersAndEnemies(floor, EnemySpawnTable::Load());
}

ShopVisitors AddCustomersAndEnemies(const ShopFloor& floor, const EnemySpawnTable& table) {
    ShopVisitors out;

    // Customers: they come in at the door marker and each waits at its own counter point.
    const Vector3 door = floor.customerSpawn ? *floor.customerSpawn : floor.Centre();
    // Without a door the customers start from the middle of the floor instead.
    if (!floor.customerSpawn) Debug::LogWarning("Customers: the map has no customer door");
    GameObject* group = Point("NPC0", nullptr, door);
    std::vector<Ref<Transform>> destinations;
    // Empty markers are skipped, so names and indices can differ: with marker 1 missing, Dest2 is
    // entry 1 of the list.
    for (size_t i = 0; i < floor.customerTargets.size(); ++i) {
        if (!floor.customerTargets[i]) continue;
        destinations.push_back(
            Point("Dest" + std::to_string(i), nullptr, *floor.customerTargets[i])->transform());
    }
    if (destinations.empty()) Debug::LogWarning("Customers: the map has no counter places");
    for (size_t i = 0; i < destinations.size(); ++i) {
        CustomerLook look;
        // Every customer knows all the points but gets an index of its own, so no two head for the
        // same place. Customer1 goes to entry 0. Without points there are no customers, and the
        // manager gets an empty list.
        look.destinations = destinations;
        look.destinationIndex = static_cast<int>(i);
        GameObject* go =
            Instantiate(CustomerPrefab(look), door, Quaternion::identity(), group->transform());
        go->name = "Customer" + std::to_string(i + 1);
        out.customers.push_back(go->GetComponent<CustomerController>());
    }
    auto* manager = GameObject::Create("CustomerManager")->AddComponent<CustomerManager>();
    manager->Customers = out.customers;
    out.manager = manager;

    // Enemy spawners, one per line of the table.
    GameObject* spawnerRoot = GameObject::Create("EnemySpawners");
    const std::vector<Vector3> floorCells = EnemyFloorCells(floor);
    Ref<NPCSpawnManager> slimeSpawner;
    // Normal slimes first: elite slimes leave one of theirs behind.
    std::vector<std::pair<const EnemySpawnTable::Spawner*, NPCSpawnManager*>> made;
    // Counts the floor spawners only, to give each a different phase: 0.5, 0.87, 0.24, 0.61 and so
    // on, wrapping at 1.
    int floorSpawners = 0;
    for (const auto& s : table.spawners) {
        GameObject* go = GameObject::Create(s.name, spawnerRoot->transform());
        auto* spawner = go->AddComponent<NPCSpawnManager>();
        spawner->SpawnRatePreset = s.preset;
        spawner->LevelRequirement = s.stage;
        spawner->SpawnTimeDelay = s.delay;
        spawner->InfluencedByObjectType = s.deterrent;
        std::vector<Vector3> places;
        switch (s.places) {
            case EnemySpawnTable::Places::Floor:
                places =
                    Spread(floorCells, s.count,
                           std::fmod(0.5f + 0.37f * static_cast<float>(floorSpawners++), 1.0f));
                break;
            case EnemySpawnTable::Places::Left:
                places = SidePlaces(floor, true, s.count);
                break;
            case EnemySpawnTable::Places::Right:
                places = SidePlaces(floor, false, s.count);
                break;
        }
        for (size_t i = 0; i < places.size(); ++i)
            spawner->SpawnPositions.push_back(
                Point("Place" + std::to_string(i), go->transform(), places[i])->transform());
        // The spawner is kept even without places, so that the result stays in table order.
        if (places.empty()) Debug::LogWarning("Enemy spawns: " + s.name + " has no free place");
        // The first normal slime line wins; later ones do not replace it.
        if (s.type == NPCType::Slime && !s.elite && !slimeSpawner) slimeSpawner = spawner;
        // The pointer refers into the caller's table, which outlives this call.
        made.emplace_back(&s, spawner);
        out.spawners.push_back(spawner);
    }
    for (auto& [s, spawner] : made) {
        const EnemySpawnTable::Kind kind = table.KindOf(s->type, s->elite);
        switch (s->type) {
            case NPCType::Thief:
                spawner->Templates.push_back(ThiefPrefab(kind));
                break;
            case NPCType::Ghost:
                // Any place other than Left, Floor included, makes the ghost enter from the right.
                spawner->Templates.push_back(GhostPrefab(
                    kind, s->places == EnemySpawnTable::Places::Left ? GhostEntry::Left
                                                                     : GhostEntry::Right));
                break;
            case NPCType::Slime:
                // Normal slimes get an empty reference, and so do elite ones when the table has no
                // normal slime line.
                spawner->Templates.push_back(
                    SlimePrefab(kind, s->elite ? slimeSpawner : Ref<NPCSpawnManager>()));
                break;
            // Other types end up with a spawner that has no template; code that takes Templates[0]
            // must check for that first.
            default:
                break;
        }
    }
    return out;
}
