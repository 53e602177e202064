#pragma once

#include <string>

#include "engine/core/Prefab.h"
#include "game/core/ColorType.h"
#include "game/shopfloor/OBJECTTYPE.h"

// The templates of the shop floor: items, waste, stations, markers and the room's pieces. Each
// is a fresh tree when instantiated; the level generator places them by map colour.
enum class FloorItem {
    Bucket,
    WateringCan,
    FlaskSmall,
    FlaskHuge,
    PotionSmall,
    PotionHuge,
    Herb,
    Dust,
    Coal,
    Candy,
};
enum class FloorWaste { Glass, Fluid, Dust, Fruit };

// Items lie on the floor with a box the players pick up, a kinematic body (so trigger areas
// notice them) and the tag "Item". `colour` is the item's colour type.
engine::Prefab ItemPrefab(FloorItem kind, ColorType colour = ColorType::None);
// What a broken item leaves: a sprite that fades away after a few seconds.
engine::Prefab WastePrefab(FloorWaste kind);

engine::Prefab WellPrefab();
engine::Prefab PlantPrefab(ColorType colour);
engine::Prefab MortarPrefab();
engine::Prefab FurnacePrefab();
engine::Prefab ColorInverterPrefab();
engine::Prefab CandyMakerPrefab();
// The three parts side by side from the placed cell to the right: water tank, dust tank, flask
// holder (with its hidden flask-return object).
engine::Prefab BrewingStandPrefab();
engine::Prefab FlaskBoxPrefab(bool huge);
engine::Prefab TrashPrefab();
// A start-up marker (SpawnPointPlayer, SpawnPointCustomer, TargetPointCustomer) with its number.
engine::Prefab MarkerPrefab(OBJECTTYPE type, int number);

// Room pieces.
engine::Prefab WallPrefab(const std::string& sprite);
engine::Prefab CounterPrefab(const std::string& sprite);
engine::Prefab DoorPrefab();
// An area outside the shop that breaks what is put down on it.
engine::Prefab StreetPrefab();
// Candles: a prop that lights the room (adds to the camera's glow).
engine::Prefab CandlesPrefab();
engine::Prefab PropPrefab(const std::string& sprite, bool solid);
