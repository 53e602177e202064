/*
 * Turns map images into shop floors and checks what ends up on them. The first test paints a tiny
 * map by hand, so every expected position can be worked out from its pixels. The second builds
 * each game map and checks minimum contents rather than exact cells, because those layouts may be
 * redrawn. Both build first, then run the engine briefly, and only then read the stations, spawns
 * and customer targets from the returned ShopFloor.
 */
#include <map>
#include <string>

#include "game/shopfloor/LevelGenerator.h"
#include "scenes/FloorScene.h"
#include "tests/game/shopfloor/ShopFloorTestKit.h"
#include "tests/support/LogCapture.h"

using namespace shopfloor_test;

namespace {

// A map image of known pixels, given bottom row first.
LevelMap Fixture(int width, int height, const std::map<std::pair<int, int>, Color32>& pixels) {
    // Pixels are stored row by row, four bytes each, so the index is (y * width + x) * 4. In a map
    // 4 wide, the pixel at (3,1) starts at byte (1 * 4 + 3) * 4 = 28. Coordinates are not checked,
    // so each key must lie inside width and height.
    LevelMap map;
    map.width = width;
    map.height = height;
    map.rgba.assign(std::size_t(width) * height * 4, 255);  // white floor
    for (const auto& [at, c] : pixels) {
        std::size_t i = (std::size_t(at.second) * width + at.first) * 4;
        map.rgba[i] = c.r, map.rgba[i + 1] = c.g, map.rgba[i + 2] = c.b, map.rgba[i + 3] = c.a;
    }
    return map;
}

using FloorScene = ShopFloorTest;

// A pixel at (x, y) becomes the world position (x, 0, y): image rows run along z, and one pixel is
// one unit.
TEST_F(FloorScene, AFixtureMapBuildsStationsAndReportsItsMarkers) {
    std::vector<ColorToTemplate> legend = LoadFloorLegend();
    ASSERT_FALSE(legend.empty());
    // Both objects must exist before the build, since the markers move them and the last checks
    // read their new positions.
    GameObject* player = GameObject::Create("Player");
    GameObject* dest = GameObject::Create("Dest1");
    // A well at (0,0), the brewing stand from (1,1), player 1 at (3,0), second wait at (0,1).
    LevelMap map = Fixture(4, 2,
                           {{{0, 0}, Color32(0x2A, 0x6F, 0xD6, 255)},
                            {{1, 1}, Color32(0x40, 0xA0, 0xA0, 255)},
                            {{2, 1}, Color32(0x3F, 0x9F, 0x9F, 255)},
                            {{3, 1}, Color32(0x3F, 0x9F, 0x9F, 255)},
                            {{3, 0}, Color32(0x00, 0xFF, 0x00, 255)},
                            {{0, 1}, Color32(0xFF, 0xB0, 0x00, 255)}});
    ShopFloor floor = BuildShopFloorFrom(map, legend, "Fixture");
    Run(0.04);
    // The size is asserted, not just expected, because the next line indexes element 0 and would
    // read past an empty list.
    ASSERT_EQ(floor.StationsOfType(OBJECTTYPE::Well).size(), 1u);
    EXPECT_EQ(floor.StationsOfType(OBJECTTYPE::Well)[0]->transform()->position(), Vector3(0, 0, 0));
    ASSERT_EQ(floor.StationsOfType(OBJECTTYPE::BrewingStandFlaskHolder).size(), 1u);
    EXPECT_EQ(floor.StationsOfType(OBJECTTYPE::BrewingStandDustTank)[0]->transform()->position(),
              Vector3(2, 0, 1));
    EXPECT_EQ(floor.StationsOfType(OBJECTTYPE::BrewingStandFlaskHolder)[0]->transform()->position(),
              Vector3(3, 0, 1));
    EXPECT_EQ(floor.playerSpawns[0], Vector3(3, 0, 0));
    EXPECT_FALSE(floor.playerSpawns[1].has_value());
    EXPECT_EQ(floor.customerTargets[1], Vector3(0, 0, 1));
    // The markers have moved what they place and are gone.
    EXPECT_EQ(player->transform()->position(), Vector3(3, 0, 0));
    EXPECT_EQ(dest->transform()->position(), Vector3(0, 0, 1));
    // Counting inactive objects too, no station controller may exist in the scene that the floor
    // does not list.
    EXPECT_EQ(FindObjectsOfType<ObjectController>(true).size(), floor.stations.size());
}

// The three game maps have what a day needs.
TEST_F(FloorScene, EveryMapHoldsTheWholeChain) {
    struct Case {
        MapKind kind;
        int players;
        // Versus needs 2, one for each half of the mirrored map.
        std::size_t sides;  // stations of each kind at least
    };
    for (Case c :
         {Case{MapKind::Solo, 1, 1}, Case{MapKind::Coop, 4, 1}, Case{MapKind::Versus, 4, 2}}) {
        // A fresh capture for each map keeps one map's messages out of the next map's counts.
        LogCapture log;
        ShopFloor floor = BuildShopFloor(e.activeScene(), c.kind);
        Run(0.04);
        // Every picture, template and map colour was found.
        EXPECT_EQ(log.Count(engine::LogType::Error), 0) << MapAsset(c.kind);
        EXPECT_EQ(log.Count("is not in atlas"), 0) << MapAsset(c.kind);
        EXPECT_EQ(log.Count("Assets:"), 0) << MapAsset(c.kind);
        EXPECT_GT(floor.width, 10);
        for (OBJECTTYPE t :
             {OBJECTTYPE::Well, OBJECTTYPE::Plant, OBJECTTYPE::MortarAndPestle,
              OBJECTTYPE::BrewingStandWaterTank, OBJECTTYPE::BrewingStandDustTank,
              OBJECTTYPE::BrewingStandFlaskHolder, OBJECTTYPE::FlaskBox, OBJECTTYPE::Trash,
              OBJECTTYPE::Furnace, OBJECTTYPE::ColorInverter, OBJECTTYPE::CandyMaker}) {
            EXPECT_GE(floor.StationsOfType(t).size(), c.sides)
                << MapAsset(c.kind) << " " << ObjectTypeName(t);
        }
        std::map<ColorType, int> plants;
        for (ObjectController* p : floor.StationsOfType(OBJECTTYPE::Plant))
            ++plants[p->ObjectColorType];
        // Indexing the map gives 0 for a colour no plant has, so a missing colour fails here
        // instead of being skipped.
        for (ColorType colour : {ColorType::Red, ColorType::Yellow, ColorType::Blue}) {
            EXPECT_GE(plants[colour], int(c.sides)) << MapAsset(c.kind);
        }
        for (int i = 0; i < 4; ++i) {
            // This checks both ways: a solo map must have a spawn for player 1 and must have none
            // for players 2 to 4.
            EXPECT_EQ(floor.playerSpawns[i].has_value(), i < c.players)
                << MapAsset(c.kind) << " player " << i + 1;
        }
        EXPECT_TRUE(floor.customerSpawn.has_value()) << MapAsset(c.kind);
        for (const auto& target : floor.customerTargets)
            EXPECT_TRUE(target.has_value()) << MapAsset(c.kind);
        // Cell positions run from 0 to width - 1, so the centre is (width - 1) / 2: 10 for a width
        // of 21, 9.5 for 20.
        if (c.kind == MapKind::Versus) {
            // Mirrored halves: players 1 and 3 left of the aisle, 2 and 4 right of it.
            float middle = (floor.width - 1) * 0.5f;
            EXPECT_LT(floor.playerSpawns[0]->x, middle);
            EXPECT_LT(floor.playerSpawns[2]->x, middle);
            EXPECT_GT(floor.playerSpawns[1]->x, middle);
            EXPECT_GT(floor.playerSpawns[3]->x, middle);
            for (const auto& target : floor.customerTargets) EXPECT_FLOAT_EQ(target->x, middle);
        }
        // The next map is built into the same scene, so this one is removed first and the engine
        // runs once more before the loop goes on.
        Destroy(floor.root.get());
        Run(0.04);
    }
}

}  // namespace
