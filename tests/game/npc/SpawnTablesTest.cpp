/*
 * Checks the rules behind enemy spawning and attacks by calling static functions with plain
 * numbers. A spawner's range is found in steps: StartRange picks it by preset and scales it by
 * mode and player count, and DeterredRange then lengthens it, while WorksAtStage decides whether
 * the spawner runs at all. Only the immunity test needs an engine and a player object, and it
 * shares the static save record with other tests, so it resets that record before and after.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/npc/NPCController.h"
#include "game/npc/NPCSpawnManager.h"
#include "game/shopfloor/PlayerController.h"

using engine::Vector2;

namespace {

// The ends are compared within 0.001 because scaled values such as 121 * 1.2 = 145.2 have no exact
// float form.
void ExpectRange(Vector2 got, float lo, float hi) {
    EXPECT_NEAR(got.x, lo, 1e-3f);
    EXPECT_NEAR(got.y, hi, 1e-3f);
}

TEST(EnemySpawnIntervals, PresetsTakeTheSettingsRanges) {
    struct Case {
        SpawnPresetType preset;
        float lo, hi;
    };
    const Case cases[] = {
        {SpawnPresetType::None, 60, 120},
        {SpawnPresetType::Slimes, 41, 119},
        {SpawnPresetType::GhostsLeft, 87, 127},
        {SpawnPresetType::GhostsRight, 51, 93},
        {SpawnPresetType::Thieves, 75, 121},
        {SpawnPresetType::SlimesElite, 121, 181},
        {SpawnPresetType::GhostsLeftElite, 127, 145},
        {SpawnPresetType::GhostsRightElite, 91, 119},
        {SpawnPresetType::ThievesElite, 119, 243},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.preset));
        // Mode 0 with one player keeps the player scaling out of the result. For None the 60 to
        // 120 passed in comes back with or without the override.
        ExpectRange(NPCSpawnManager::StartRange(c.preset, {60, 120}, true, 0, 1), c.lo, c.hi);
        // Without the override every spawner keeps its own range.
        ExpectRange(NPCSpawnManager::StartRange(c.preset, {60, 120}, false, 0, 1), 60, 120);
    }
}

TEST(EnemySpawnIntervals, MorePlayersOnlyInCoopAndEndless) {
    const auto thieves = SpawnPresetType::Thieves;
    // The own range is left empty, so the result must come from the preset's 75 to 121. Four
    // players multiply it by 0.4 (30 to 48.4), two by 0.8 (60 to 96.8). Modes 1 and 3 scale, modes
    // 0 and 2 do not.
    ExpectRange(NPCSpawnManager::StartRange(thieves, {}, true, 1, 4), 30.0f, 48.4f);
    ExpectRange(NPCSpawnManager::StartRange(thieves, {}, true, 3, 2), 60.0f, 96.8f);
    ExpectRange(NPCSpawnManager::StartRange(thieves, {}, true, 1, 1), 75.0f, 121.0f);
    // Story alone and versus never scale.
    ExpectRange(NPCSpawnManager::StartRange(thieves, {}, true, 0, 4), 75.0f, 121.0f);
    ExpectRange(NPCSpawnManager::StartRange(thieves, {}, true, 2, 4), 75.0f, 121.0f);
}

TEST(EnemySpawnIntervals, DeterrentsLengthenTenPercentEach) {
    ExpectRange(NPCSpawnManager::DeterredRange({75, 121}, 0), 75.0f, 121.0f);
    // The percentages add up instead of compounding: two deterrents give 75 * 1.2 = 90, where 1.1
    // * 1.1 would give 90.75.
    ExpectRange(NPCSpawnManager::DeterredRange({75, 121}, 2), 90.0f, 145.2f);
    ExpectRange(NPCSpawnManager::DeterredRange({41, 119}, 1), 45.1f, 130.9f);
}

TEST(EnemySpawnIntervals, StageRequirement) {
    // The required stage comes first, the current one second, and equal is enough.
    EXPECT_TRUE(NPCSpawnManager::WorksAtStage(2, 2));
    EXPECT_TRUE(NPCSpawnManager::WorksAtStage(2, 12));
    EXPECT_FALSE(NPCSpawnManager::WorksAtStage(3, 2));
    // No current stage: only requirements of 0 or below.
    EXPECT_TRUE(NPCSpawnManager::WorksAtStage(0, 0));
    EXPECT_TRUE(NPCSpawnManager::WorksAtStage(-1, 0));
    EXPECT_FALSE(NPCSpawnManager::WorksAtStage(1, 0));
}

TEST(EnemyAttacks, DustColourPicksTheSlimeColourEntry) {
    EXPECT_EQ(NPCController::SlimeColorIndex(ColorType::Yellow), 0);
    EXPECT_EQ(NPCController::SlimeColorIndex(ColorType::Blue), 1);
    EXPECT_EQ(NPCController::SlimeColorIndex(ColorType::Red), 2);
    EXPECT_EQ(NPCController::SlimeColorIndex(ColorType::Orange), 3);
    EXPECT_EQ(NPCController::SlimeColorIndex(ColorType::Green), 4);
    EXPECT_EQ(NPCController::SlimeColorIndex(ColorType::Purple), 5);
    // Colours without an entry give -1, which has to be tested for before it is used as an index.
    for (ColorType c :
         {ColorType::None, ColorType::Black, ColorType::White, ColorType::Gray, ColorType::Brown})
        EXPECT_EQ(NPCController::SlimeColorIndex(c), -1);
}

TEST(EnemyAttacks, SkinEightInTheRecordMakesAPlayerImmune) {
    // Memory-only preferences come first, so that loading and changing the record does not touch
    // stored data.
    engine::PlayerPrefs::UseMemoryOnly();
    SaveFileManager::SaveStringArr.reset();
    SaveFileManager::LoadGame();
    engine::Engine e;
    auto* go = engine::GameObject::Create("Player");
    auto* player = go->AddComponent<PlayerController>();
    // The order matters: slots[i] is the record entry of the player with PlayerIndex i.
    const SAVECONSTS slots[] = {SAVECONSTS::PRESET_SKIN_PLAYER_1, SAVECONSTS::PRESET_SKIN_PLAYER_2,
                                SAVECONSTS::PRESET_SKIN_PLAYER_3, SAVECONSTS::PRESET_SKIN_PLAYER_4};
    for (int i = 0; i < 4; ++i) {
        player->PlayerIndex = i;
        // The neighbouring skin 7 gives no immunity, and going back to 0 below takes it away
        // again, so the record is read on each call.
        SaveFileManager::SetIntAtIndex(7, slots[i]);
        EXPECT_FALSE(NPCController::IsImmune(*player)) << i;
        SaveFileManager::SetIntAtIndex(8, slots[i]);
        EXPECT_TRUE(NPCController::IsImmune(*player)) << i;
        // The lobby's skin table does not count: the record does.
        GameSettings::PlayerCharacterSkins[static_cast<size_t>(i)] = 8;
        SaveFileManager::SetIntAtIndex(0, slots[i]);
        EXPECT_FALSE(NPCController::IsImmune(*player)) << i;
        GameSettings::PlayerCharacterSkins[static_cast<size_t>(i)] = 0;
    }
    // Indices 0 to 3 have a slot; one past them counts as not immune.
    player->PlayerIndex = 4;
    EXPECT_FALSE(NPCController::IsImmune(*player));
    SaveFileManager::SaveStringArr.reset();
}

}  // namespace
