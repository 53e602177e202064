#include <map>
#include <string>

#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "game/shopfloor/LevelGenerator.h"
#include "game/shopfloor/LightSource.h"
#include "scenes/FloorScene.h"
#include "tests/game/shopfloor/ShopFloorTestKit.h"

using namespace shopfloor_test;

namespace {

// A map image of known pixels, given bottom row first.
LevelMap Fixture(int width, int height, const std::map<std::pair<int, int>, Color32>& pixels) {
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

Prefab Marked(const std::string& name) {
    return Prefab(name, [](GameObject&) {});
}

using LevelGeneratorScene = ShopFloorTest;

TEST_F(LevelGeneratorScene, MappedPixelsPlaceTheirTemplatesAtTheirCells) {
    const Color32 red(200, 10, 10, 255);
    const Color32 blue(10, 10, 200, 255);
    LevelMap map = Fixture(3, 2, {{{2, 1}, red}, {{0, 0}, Color32(0, 0, 0, 0)}, {{1, 0}, blue}});
    GameObject* go = GameObject::Create("Level");
    auto* generator = go->AddComponent<LevelGenerator>();
    generator->Layer = 2;
    generator->map = map;
    generator->colorMappings = {{Color(200 / 255.0f, 10 / 255.0f, 10 / 255.0f, 1), Marked("A")},
                                {Color(200 / 255.0f, 10 / 255.0f, 10 / 255.0f, 1), Marked("B")},
                                {Color(1, 1, 1, 1), Marked("White")},
                                {Color(0, 0, 0, 0), Marked("Clear")}};
    Run(0.04);  // the generator builds before its first frame

    ASSERT_EQ(go->transform()->childCount(), 2);
    EXPECT_EQ(go->ChildAt(0)->name, "A(Clone)");
    EXPECT_EQ(go->ChildAt(1)->name, "B(Clone)");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(go->ChildAt(i)->transform()->position(), Vector3(2, 2, 1));
    }
    // Building again places nothing more.
    EXPECT_TRUE(generator->GenerateLevel().empty());
}

TEST_F(LevelGeneratorScene, AFixtureMapBuildsStationsAndReportsItsMarkers) {
    std::vector<ColorToTemplate> legend = LoadFloorLegend();
    ASSERT_FALSE(legend.empty());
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
    EXPECT_EQ(FindObjectsOfType<ObjectController>(true).size(), floor.stations.size());
}

TEST_F(LevelGeneratorScene, MarkersMoveOnlyWhatTheirNumberNames) {
    GameObject* player2 = GameObject::Create("Player2");
    GameObject* npc = GameObject::Create("NPC0");
    struct Case {
        OBJECTTYPE type;
        int number;
        GameObject* moved;  // null: nothing moves
    };
    for (Case c : {Case{OBJECTTYPE::SpawnPointPlayer, 2, player2},
                   Case{OBJECTTYPE::SpawnPointPlayer, 5, nullptr},
                   Case{OBJECTTYPE::SpawnPointCustomer, 2, nullptr},
                   Case{OBJECTTYPE::SpawnPointCustomer, 1, npc}}) {
        player2->transform()->set_position(Vector3());
        npc->transform()->set_position(Vector3());
        Ref<GameObject> marker = Place(MarkerPrefab(c.type, c.number), {4, 0, 7});
        Run(0.04);
        EXPECT_FALSE(marker);
        for (GameObject* go : {player2, npc}) {
            Vector3 expected = go == c.moved ? Vector3(4, 0, 7) : Vector3();
            EXPECT_EQ(go->transform()->position(), expected) << go->name << " " << c.number;
        }
    }
}

TEST_F(LevelGeneratorScene, LightSourcesAddToTheBloomWhileTheyLast) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    auto* bloom = cam->AddComponent<Bloom>();
    bloom->intensity = 0.5f;
    std::vector<GameObject*> lights;
    for (int i = 0; i < 3; ++i) lights.push_back(Place(CandlesPrefab(), {float(i), 0, 0}));
    Run(0.04);
    EXPECT_NEAR(bloom->intensity, 0.8f, 1e-5f);
    Destroy(lights[0]);
    Run(0.04);
    EXPECT_NEAR(bloom->intensity, 0.7f, 1e-5f);
}

// The three game maps have what a day needs.
TEST_F(LevelGeneratorScene, EveryMapHoldsTheWholeChain) {
    struct Case {
        MapKind kind;
        int players;
        std::size_t sides;  // stations of each kind at least
    };
    for (Case c :
         {Case{MapKind::Solo, 1, 1}, Case{MapKind::Coop, 4, 1}, Case{MapKind::Versus, 4, 2}}) {
        ShopFloor floor = BuildShopFloor(e.activeScene(), c.kind);
        Run(0.04);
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
        for (ColorType colour : {ColorType::Red, ColorType::Yellow, ColorType::Blue}) {
            EXPECT_GE(plants[colour], int(c.sides)) << MapAsset(c.kind);
        }
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(floor.playerSpawns[i].has_value(), i < c.players)
                << MapAsset(c.kind) << " player " << i + 1;
        }
        EXPECT_TRUE(floor.customerSpawn.has_value()) << MapAsset(c.kind);
        for (const auto& target : floor.customerTargets)
            EXPECT_TRUE(target.has_value()) << MapAsset(c.kind);
        if (c.kind == MapKind::Versus) {
            // Mirrored halves: players 1 and 3 left of the aisle, 2 and 4 right of it.
            float middle = (floor.width - 1) * 0.5f;
            EXPECT_LT(floor.playerSpawns[0]->x, middle);
            EXPECT_LT(floor.playerSpawns[2]->x, middle);
            EXPECT_GT(floor.playerSpawns[1]->x, middle);
            EXPECT_GT(floor.playerSpawns[3]->x, middle);
            for (const auto& target : floor.customerTargets) EXPECT_FLOAT_EQ(target->x, middle);
        }
        Destroy(floor.root.get());
        Run(0.04);
    }
}

}  // namespace
