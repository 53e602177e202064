#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/shopfloor/ColorToTemplate.h"
#include "game/shopfloor/LevelMap.h"
#include "game/shopfloor/OBJECTTYPE.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class LevelGenerator;
class ObjectController;

// The three shop maps.
enum class MapKind { Solo, Coop, Versus };

// The map image of a kind, relative to the assets folder ("maps/shop_solo.png").
const char* MapAsset(MapKind kind);

// What BuildShopFloor made. Positions are the cells' centres on the floor (y 0).
struct ShopFloor {
    engine::Ref<engine::GameObject> root;  // everything of the floor lies below it
    engine::Ref<LevelGenerator> generator;
    int width = 0;
    int height = 0;
    std::vector<engine::Ref<ObjectController>> stations;  // every station, brewing parts too
    std::vector<engine::Ref<engine::GameObject>> placed;  // every object the map placed
    // From the map's markers (they remove themselves once they have moved what they place).
    std::array<std::optional<engine::Vector3>, 4> playerSpawns;
    std::optional<engine::Vector3> customerSpawn;
    std::array<std::optional<engine::Vector3>, 3> customerTargets;

    engine::Vector3 Centre() const;
    // The stations of one type, in the order the map placed them.
    std::vector<ObjectController*> StationsOfType(OBJECTTYPE type) const;
};

// The colour legend of the maps (assets/maps/legend.txt) as templates.
std::vector<ColorToTemplate> LoadFloorLegend();

// Builds a shop floor from its map under a new object "ShopFloor<Kind>": floor tiles under every
// cell of the map, then the map's walls, stations, items and markers through a LevelGenerator.
// Call it inside a scene builder; markers move "Player".."Player4", "NPC0" and "Dest0".."Dest2"
// when those already exist. Markers act when they first become active: a map whose root is
// switched off in the same builder places nobody until it is switched on.
ShopFloor BuildShopFloor(engine::Scene& scene, MapKind kind);
// The same from any map image and legend (tests use small fixtures).
ShopFloor BuildShopFloorFrom(const LevelMap& map, const std::vector<ColorToTemplate>& legend,
                             const std::string& name);

// The floor scenes: one map each, with a camera over it and stand-ins for the players and
// customers at their markers, to look at the shop.
inline constexpr const char* kFloorScene = "Floor";
inline constexpr const char* kFloorCoopScene = "FloorCoop";
inline constexpr const char* kFloorVersusScene = "FloorVersus";
void BuildFloorScene(engine::Scene& scene);
void BuildFloorCoopScene(engine::Scene& scene);
void BuildFloorVersusScene(engine::Scene& scene);
