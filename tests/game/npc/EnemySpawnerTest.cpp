/*
 * Follows enemies from the text table that describes them to the spawners and enemies in a running
 * scene. The first two tests parse a table without a scene, one written inline and one from the
 * assets. The others use the fixture's engine: most hand a table to Load, which builds one spawner
 * per row in table order, so row i and visitors.spawners[i] belong together. Stage, settings and
 * save record are statics, so they are set before the scene is loaded and reset after each test.
 */
#include <set>

#include "scenes/CustomerScene.h"
#include "scenes/NpcPrefabs.h"
#include "tests/game/npc/VisitorSceneFixture.h"

using namespace engine;

namespace {

TEST(EnemySpawnTable, ReadsKindsAndSpawnersAndReportsBadLines) {
    const auto table = EnemySpawnTable::Parse(
        "# a comment\n"
        "enemy thief normal 0.3 30 3   # trailing comment\n"
        "enemy slime elite 0 70 5\n"
        "enemy dragon normal 1 1 1\n"
        "spawner Thieves thief normal Thieves 2 30 thieves floor 6\n"
        "spawner Bad ghost normal GhostsLeft two 30 ghosts left 4\n"
        "spawner Zero slime normal Slimes 3 20 slimes floor 0\n"
        "spawner GhostsLeft ghost elite GhostsLeftElite 11 80 ghosts left 4\n"
        "\n"
        "surprise\n");
    ASSERT_EQ(table.kinds.size(), 2u);
    EXPECT_EQ(table.kinds[1].type, NPCType::Slime);
    EXPECT_TRUE(table.kinds[1].elite);
    EXPECT_FLOAT_EQ(table.kinds[1].lifeTime, 70.0f);
    ASSERT_EQ(table.spawners.size(), 2u);
    const auto& thieves = table.spawners[0];
    EXPECT_EQ(thieves.name, "Thieves");
    EXPECT_EQ(thieves.preset, SpawnPresetType::Thieves);
    EXPECT_EQ(thieves.stage, 2);
    EXPECT_FLOAT_EQ(thieves.delay, 30.0f);
    EXPECT_EQ(thieves.deterrent, OBJECTTYPE::Decoration_LowerEnemySpawnThieves);
    EXPECT_EQ(thieves.places, EnemySpawnTable::Places::Floor);
    EXPECT_EQ(thieves.count, 6);
    EXPECT_EQ(table.spawners[1].places, EnemySpawnTable::Places::Left);
    EXPECT_TRUE(table.spawners[1].elite);
    // Line numbers start at 1 and count comments and blank lines: 4 names an unknown kind, 6 has
    // "two" where the stage belongs, 7 has a count of 0 and 10 an unknown keyword. A bad line is
    // reported and skipped, and the lines after it are still read.
    ASSERT_EQ(table.errors.size(), 4u);
    // rfind with start position 0 can only match at the beginning, so 0 means the message starts
    // with this text.
    EXPECT_EQ(table.errors[0].rfind("line 4:", 0), 0u);
    EXPECT_EQ(table.errors[1].rfind("line 6:", 0), 0u);
    EXPECT_EQ(table.errors[2].rfind("line 7:", 0), 0u);
    EXPECT_EQ(table.errors[3].rfind("line 10:", 0), 0u);
    // A kind without a line stands still and stays.
    EXPECT_FLOAT_EQ(table.KindOf(NPCType::Ghost, false).speed, 0.0f);
}

TEST(EnemySpawnTable, TheShopsTableIsCalmOnTheFirstDayAndFullByTheLast) {
    Assets::SetRoot(FM_SOURCE_DIR "/assets");
    const auto table = EnemySpawnTable::Load();
    // The root is put back before the first check, because a failing ASSERT leaves the test at
    // once.
    Assets::SetRoot("");
    // The streamed text is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(table.errors.empty()) << table.errors.front();
    ASSERT_FALSE(table.spawners.empty());
    int kindsAtLastStage = 0;
    for (const auto& s : table.spawners) {
        EXPECT_GE(s.stage, 2) << s.name;  // nothing on the first day
        EXPECT_LE(s.stage, 12) << s.name;
        // Counts spawner rows, not distinct kinds of enemy.
        kindsAtLastStage += s.stage <= 12 ? 1 : 0;
    }
    EXPECT_EQ(kindsAtLastStage, 8);
    // A life time of 0 means an enemy stays for good, so all six pairs of type and elite need a
    // positive one.
    for (NPCType t : {NPCType::Thief, NPCType::Ghost, NPCType::Slime})
        for (bool elite : {false, true}) EXPECT_GT(table.KindOf(t, elite).lifeTime, 0.0f);
}

class EnemySpawner : public VisitorScene {
protected:
    void TearDown() override {
        GameSettings::EnableInstantEnemySpawning = false;
        VisitorScene::TearDown();
    }
    int Enemies() { return static_cast<int>(FindObjectsOfType<NPCController>().size()); }
};

TEST_F(EnemySpawner, TheShopsSpawnersWorkFromTheirStage) {
    const auto table = EnemySpawnTable::Load();
    for (int stage : {1, 2, 3, 6, 12}) {
        SCOPED_TRACE(stage);
        Load(stage, table);
        Step(2);
        ASSERT_EQ(visitors.spawners.size(), table.spawners.size());
        int running = 0;
        for (size_t i = 0; i < table.spawners.size(); ++i) {
            // Spawners are built at every stage, including those that do not run yet; a row works
            // once its stage is not above the current one.
            EXPECT_EQ(visitors.spawners[i]->IsRunning(), table.spawners[i].stage <= stage)
                << table.spawners[i].name;
            EXPECT_FALSE(visitors.spawners[i]->SpawnPositions.empty()) << table.spawners[i].name;
            running += visitors.spawners[i]->IsRunning() ? 1 : 0;
        }
        // Each line bites at one stage only: "not stage 1, or nothing runs" holds trivially at 2,
        // 3, 6 and 12.
        EXPECT_TRUE(stage != 1 || running == 0);
        EXPECT_TRUE(stage != 12 || running == 8);
        // Solo story: the settings' ranges, unscaled.
        EXPECT_FLOAT_EQ(visitors.spawners[0]->SpawnTimeRange.x, 75.0f);
    }
}

TEST_F(EnemySpawner, InstantSpawningMakesOneEnemyASecondAfterTheDelay) {
    GameSettings::EnableInstantEnemySpawning = true;
    EnemySpawnTable table;
    EnemySpawnTable::Spawner s;
    s.name = "Thieves";
    s.type = NPCType::Thief;
    s.preset = SpawnPresetType::Thieves;
    s.stage = 2;
    s.delay = 3.0f;
    s.places = EnemySpawnTable::Places::Floor;
    s.count = 6;
    table.spawners.push_back(s);
    EnemySpawnTable::Kind still;
    still.type = NPCType::Thief;
    still.lifeTime = 0.0f;  // stays
    table.kinds.push_back(still);
    Load(2, table);
    // The delay of 3 s is followed by one more second before the first enemy, so it is due at 4 s:
    // none at 3.9 s, one at 4.1 s. By 7.1 s those due at 5, 6 and 7 s have joined it, which makes
    // 4.
    Seconds(3.9f);
    EXPECT_EQ(Enemies(), 0);
    Seconds(0.2f);
    EXPECT_EQ(Enemies(), 1);
    Seconds(3.0f);
    EXPECT_EQ(Enemies(), 4);
    EXPECT_EQ(visitors.spawners[0]->SpawnedCount(), 4);
    // The end of the day switches the spawner off, and with it its routine.
    visitors.spawners[0]->gameObject()->SetActive(false);
    Seconds(3.0f);
    // Three more seconds of spawning would have made 7.
    EXPECT_EQ(Enemies(), 4);
}

TEST_F(EnemySpawner, CoopPlayersAndDeterrentsSetTheRange) {
    // The mode is read from the save record. With mode 1 and four players the Thieves range of 75
    // to 121 is multiplied by 0.4, which gives 30 to 48.4.
    SaveFileManager::SetIntAtIndex(1, SAVECONSTS::PRESET_MODE);
    GameSettings::PlayersEnabled = {true, true, true, true};
    EnemySpawnTable table;
    EnemySpawnTable::Spawner s;
    s.name = "Thieves";
    s.type = NPCType::Thief;
    s.preset = SpawnPresetType::Thieves;
    s.stage = 0;
    s.delay = 1.0f;
    s.deterrent = OBJECTTYPE::Decoration_LowerEnemySpawnThieves;
    table.spawners.push_back(s);
    // The bonus is set from inside the builder because the round manager only exists once the
    // scene is being built. Two deterrents make the range 1.2 times as long, but not before the
    // delay of 1 s is over: 30 becomes 36 and 48.4 becomes 58.08.
    Load(3, table, [this] { round->LowerEnemySpawnBonusThieves = 2; });
    Step(2);
    NPCSpawnManager& spawner = *visitors.spawners[0];
    EXPECT_EQ(spawner.PlayerCount(), 4);
    EXPECT_NEAR(spawner.SpawnTimeRange.x, 30.0f, 1e-3f);
    EXPECT_NEAR(spawner.SpawnTimeRange.y, 48.4f, 1e-3f);
    Seconds(1.2f);  // after the delay the deterrents count
    EXPECT_NEAR(spawner.SpawnTimeRange.x, 36.0f, 1e-3f);
    EXPECT_NEAR(spawner.SpawnTimeRange.y, 58.08f, 1e-3f);
    SaveFileManager::SetIntAtIndex(0, SAVECONSTS::PRESET_MODE);
}

}  // namespace

namespace {

TEST_F(EnemySpawner, TheCustomersSceneShowsTheEnemiesOfItsStage) {
    // This scene has its own builder, so the fixture's Load and its table are not used and the
    // stage has to be set by hand.
    e.RegisterScene(kCustomerScene, BuildCustomerScene);
    for (int stage : {1, 12}) {
        SCOPED_TRACE(stage);
        StoryManager::CurrentStage = stage;
        ASSERT_TRUE(e.LoadSceneNow(kCustomerScene));
        Seconds(2.0f);
        // A set keeps each type once, so the check does not depend on how many enemies have
        // appeared.
        std::set<NPCType> kinds;
        for (NPCController* n : FindObjectsOfType<NPCController>()) kinds.insert(n->Type);
        EXPECT_EQ(kinds.size(), stage == 1 ? 0u : 3u);
        EXPECT_EQ(FindObjectsOfType<CustomerController>(true).size(), 3u);
    }
}

}  // namespace
