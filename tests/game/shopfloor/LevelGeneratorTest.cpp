/*
 * Checks how a level is built and dressed: coloured map pixels become prefabs, spawn markers move
 * characters to their place, and light sources brighten the camera's bloom. The maps are made in
 * memory, pixel by pixel, so each cell's expected prefab is known. All of this happens while the
 * new components start, so a test sets everything up, runs the engine for a moment and then looks
 * at the scene.
 */
#include <map>
#include <string>

#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "game/shopfloor/LevelGenerator.h"
#include "game/shopfloor/LightSource.h"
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
        // Four bytes a pixel, row after row: in a map 3 wide, pixel (2, 1) begins at byte (1 * 3 +
        // 2) * 4 = 20.
        std::size_t i = (std::size_t(at.second) * width + at.first) * 4;
        map.rgba[i] = c.r, map.rgba[i + 1] = c.g, map.rgba[i + 2] = c.b, map.rgba[i + 3] = c.a;
    }
    return map;
}

// An empty prefab whose name is its only trait. Its copies are told apart by that name with
// "(Clone)" added.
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
    // The layer becomes the height: pixel (2, 1) on layer 2 is placed at (2, 2, 1).
    generator->Layer = 2;
    generator->map = map;
    // A and B share a colour and both are placed, in this order. White and clear are mapped as
    // well, and such pixels exist, yet they place nothing. The blue pixel has no mapping and is
    // passed over.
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

TEST_F(LevelGeneratorScene, MarkersMoveOnlyWhatTheirNumberNames) {
    GameObject* player2 = GameObject::Create("Player2");
    GameObject* npc = GameObject::Create("NPC0");
    struct Case {
        OBJECTTYPE type;
        int number;
        GameObject* moved;  // null: nothing moves
    };
    // A player marker's number is the one in the name, so 2 moves Player2. Customer markers count
    // from one and the names from zero, so 1 moves NPC0 and 2 finds nobody.
    for (Case c : {Case{OBJECTTYPE::SpawnPointPlayer, 2, player2},
                   Case{OBJECTTYPE::SpawnPointPlayer, 5, nullptr},
                   Case{OBJECTTYPE::SpawnPointCustomer, 2, nullptr},
                   Case{OBJECTTYPE::SpawnPointCustomer, 1, npc}}) {
        player2->transform()->set_position(Vector3());
        npc->transform()->set_position(Vector3());
        Ref<GameObject> marker = Place(MarkerPrefab(c.type, c.number), {4, 0, 7});
        Run(0.04);
        // The marker removes itself even when it had nothing to move.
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
    // Each light adds 0.1 to the 0.5 set above, so three give 0.8. Destroying one takes its share
    // back and leaves 0.7.
    EXPECT_NEAR(bloom->intensity, 0.8f, 1e-5f);
    Destroy(lights[0]);
    Run(0.04);
    EXPECT_NEAR(bloom->intensity, 0.7f, 1e-5f);
}

}  // namespace
