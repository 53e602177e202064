/*
 * Checks how player, skin, preset, resolution and mode choices travel between GameSettings' static
 * arrays, the save record in memory and the stored record. A setter changes the array and the
 * memory slot, and depending on the setting and the platform also saves. The tests tell these
 * apart by calling LoadGame, which throws away what was not saved, before they read a slot. Since
 * most of this state is static, it has to be put back after each test.
 */
#include "game/core/GameSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/CommandLine.h"
#include "engine/render/Screen.h"
#include "tests/game/core/SaveTestFixture.h"

using Tarnwick::Platform::BuildParameters;
using Tarnwick::Platform::TargetStorePlatform;
using M = SaveFileManager;
using S = SAVECONSTS;

namespace {

class GameSettingsTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        M::LoadGame();
        settings = object->AddComponent<GameSettings>();
        settings->set_enabled(false);  // its Start is tested on its own
    }
    // The statics outlive the fixture, so each is set to its starting value here; otherwise a
    // test's result would depend on the ones run before it.
    void TearDown() override {
        GameSettings::PlayersEnabled = {true, false, false, false};
        GameSettings::PlayerCharacterSkins = {0, 0, 0, 0};
        GameSettings::PlayerInputPresets = {0, 1, 2, 3};
        GameSettings::CurrentPlatform = GameSettings::Platform::Windows;
        engine::Screen::SetResolution(1920, 1080, false);
        SaveTest::TearDown();
    }
    // Declared before the object, because members are initialised in this order and the object is
    // created in a running engine.
    engine::Engine e;
    engine::GameObject* object = engine::GameObject::Create("Settings");
    GameSettings* settings = nullptr;
};

}  // namespace

TEST_F(GameSettingsTest, PresetsAndSkinsWrapAroundAndAreSaved) {
    // 7 is the last preset, so one step up wraps to 0.
    GameSettings::PlayerInputPresets[1] = 7;
    settings->IncreasePlayerInputPreset(1);
    EXPECT_EQ(GameSettings::PlayerInputPresets[1], 0);
    // Player index 2 starts at preset 2, so three steps down go 1, 0 and then around to 7.
    settings->DecreasePlayerInputPreset(2);
    settings->DecreasePlayerInputPreset(2);
    settings->DecreasePlayerInputPreset(2);
    EXPECT_EQ(GameSettings::PlayerInputPresets[2], 7);
    settings->DecreasePlayerInputPreset(0);
    EXPECT_EQ(GameSettings::PlayerInputPresets[0], 7);

    // Skins run from 0 to 10, a different range from the presets.
    GameSettings::PlayerCharacterSkins[3] = 10;
    settings->IncreasePlayerSkin(3);
    EXPECT_EQ(GameSettings::PlayerCharacterSkins[3], 0);
    settings->DecreasePlayerSkin(0);
    EXPECT_EQ(GameSettings::PlayerCharacterSkins[0], 10);

    M::LoadGame();  // what was saved
    // Array index n belongs to the slot of player n + 1. Index 3 was never changed and keeps its
    // 3.
    EXPECT_EQ(M::GetIntAtIndex(S::PRESET_CONTROL_PLAYER_1), 7);
    EXPECT_EQ(M::GetIntAtIndex(S::PRESET_CONTROL_PLAYER_2), 0);
    EXPECT_EQ(M::GetIntAtIndex(S::PRESET_CONTROL_PLAYER_3), 7);
    EXPECT_EQ(M::GetIntAtIndex(S::PRESET_CONTROL_PLAYER_4), 3);
    EXPECT_EQ(M::GetIntAtIndex(S::PRESET_SKIN_PLAYER_1), 10);
    EXPECT_EQ(M::GetIntAtIndex(S::PRESET_SKIN_PLAYER_4), 0);

    settings->IncreasePlayerSkin(4);  // no such player: nothing changes
    EXPECT_EQ(GameSettings::PlayerCharacterSkins, (std::array<int, 4>{10, 0, 0, 0}));
}

TEST_F(GameSettingsTest, ResolutionFromTheListOrFullHd) {
    struct Row {
        int index, w, h;
    };
    // The last two indexes lie outside the list and fall back to 1920 x 1080, but the record still
    // keeps the index as it was given.
    const Row rows[] = {
        {0, 3840, 2160}, {4, 1366, 768}, {6, 1024, 576}, {9, 1920, 1080}, {-1, 1920, 1080}};
    M::SetBoolAtIndex(false, S::SETTINGS_FULLSCREEN);
    for (const Row& r : rows) {
        settings->ChangeResolution(r.index);
        EXPECT_EQ(engine::Screen::width(), r.w) << r.index;
        EXPECT_EQ(engine::Screen::height(), r.h) << r.index;
        EXPECT_FALSE(engine::Screen::fullScreen()) << r.index;  // the stored state wins
        EXPECT_EQ(M::GetIntAtIndex(S::SETTINGS_RESOLUTION), r.index);
    }
    M::SetBoolAtIndex(true, S::SETTINGS_FULLSCREEN);
    settings->ChangeResolution(5);
    EXPECT_TRUE(engine::Screen::fullScreen());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(M::PlayerPrefName));  // written, not saved
}

TEST_F(GameSettingsTest, OnPlayStation4PlayersAndSkinsWaitForTheNextSave) {
    // TargetStore() returns a reference, so assigning to it switches the target for the calls that
    // follow.
    BuildParameters::TargetStore() = TargetStorePlatform::PS4_SIEA;
    settings->EnablePlayer(2);
    settings->IncreasePlayerSkin(1);
    EXPECT_TRUE(GameSettings::PlayersEnabled[2]);
    EXPECT_TRUE(M::GetBoolAtIndex(S::PRESET_PLAYER_3_ACTIVE));
    EXPECT_EQ(M::GetIntAtIndex(S::PRESET_SKIN_PLAYER_2), 1);
    // The array and the slot have both changed, but without a save the store has no key yet.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(M::PlayerPrefName));

    settings->SaveInputs();  // saves everywhere, and so takes the rest along
    M::LoadGame();
    EXPECT_TRUE(M::GetBoolAtIndex(S::PRESET_PLAYER_3_ACTIVE));
    EXPECT_EQ(M::GetIntAtIndex(S::PRESET_SKIN_PLAYER_2), 1);
}

TEST_F(GameSettingsTest, PlayersTakingPart) {
    settings->EnablePlayer(1);
    settings->EnablePlayer(3);
    settings->DisablePlayer(3);
    M::LoadGame();
    EXPECT_TRUE(M::GetBoolAtIndex(S::PRESET_PLAYER_2_ACTIVE));
    EXPECT_FALSE(M::GetBoolAtIndex(S::PRESET_PLAYER_4_ACTIVE));

    // Starts from values that disagree with the record: players 3 and 4 must be switched off and
    // player 2 on, while the first entry is left alone.
    GameSettings::PlayersEnabled = {true, false, true, true};
    GameSettings::LoadEnabledPlayers();  // player 1 is not in the record
    EXPECT_EQ(GameSettings::PlayersEnabled, (std::array<bool, 4>{true, true, false, false}));
}

TEST_F(GameSettingsTest, ConsolesGiveEveryPlayerAGamepad) {
    for (int i = 0; i < 4; ++i) {
        // The four control slots follow one another, so the player index can be added to the
        // first. The record holds 2, 0, 0, 0.
        M::SetIntAtIndex(i == 0 ? 2 : 0,
                         static_cast<S>(static_cast<int>(S::PRESET_CONTROL_PLAYER_1) + i));
    }
    GameSettings::LoadInputs();
    EXPECT_EQ(GameSettings::PlayerInputPresets, (std::array<int, 4>{2, 0, 0, 0}));
    for (auto p : {GameSettings::Platform::NintendoSwitch, GameSettings::Platform::XBoxOne,
                   GameSettings::Platform::SeriesX}) {
        // Zeros first, so that 4 to 7 can only come from the platform's own assignment and not
        // from an earlier pass. The record is not used here.
        GameSettings::PlayerInputPresets = {0, 0, 0, 0};
        GameSettings::CurrentPlatform = p;
        GameSettings::LoadInputs();
        EXPECT_EQ(GameSettings::PlayerInputPresets, (std::array<int, 4>{4, 5, 6, 7}));
    }
    // The store target alone is enough, even when the platform says Windows.
    GameSettings::CurrentPlatform = GameSettings::Platform::Windows;
    BuildParameters::TargetStore() = TargetStorePlatform::PS4_SIEE;
    GameSettings::LoadInputs();
    EXPECT_EQ(GameSettings::PlayerInputPresets, (std::array<int, 4>{4, 5, 6, 7}));
}

TEST_F(GameSettingsTest, StartAppliesTheStoredResolutionAndMode) {
    M::SetIntAtIndex(5, S::SETTINGS_RESOLUTION);
    M::SetIntAtIndex(2, S::PRESET_MODE);
    M::SetBoolAtIndex(false, S::SETTINGS_FULLSCREEN);
    M::SaveGame();
    // If Start used the memory as it is, mode 0 would remain; the 2 checked below shows that it
    // loaded first.
    M::SetIntAtIndex(0, S::PRESET_MODE);  // not saved: Start loads the stored record
    GameSettings::LoadSkins();
    // Start was held back by the disabled component and runs in the next frame. Resolution index 5
    // is 1280 x 720.
    settings->set_enabled(true);
    e.Frame(1.0 / 60.0);
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(engine::Screen::height(), 720);
    EXPECT_FALSE(engine::Screen::fullScreen());
    EXPECT_EQ(M::GetIntAtIndex(S::PRESET_MODE), 2);

    // With false the mode changes in memory only, so loading brings back 2. The default saves, and
    // 3 survives the load.
    settings->ChangeGameMode(3, false);
    M::LoadGame();
    EXPECT_EQ(M::GetIntAtIndex(S::PRESET_MODE), 2);
    settings->ChangeGameMode(3);
    M::LoadGame();
    EXPECT_EQ(M::GetIntAtIndex(S::PRESET_MODE), 3);
}

// The demomode run flag makes the run a demo build; no flag switches the demo build off.
TEST_F(GameSettingsTest, TheDemoRunFlagSwitchesTheDemoBuildOn) {
    struct Row {
        std::vector<std::string> args;
        bool before, after;
    };
    // The flag is found in any case and inside a longer argument, as in "xdemomodex", but "--demo"
    // does not contain the whole word. The last row starts as a demo build and stays one without a
    // flag.
    const Row rows[] = {
        {{"fizzmarket"}, false, false},
        {{"fizzmarket", "-DemoMode"}, false, true},
        {{"fizzmarket", "--scene", "MainMenu", "xdemomodex"}, false, true},
        {{"fizzmarket", "--demo"}, false, false},  // the engine demo scene, not a demo build
        {{"fizzmarket"}, true, true},
    };
    for (const Row& r : rows) {
        engine::CommandLine::Set(r.args);
        BuildParameters::Reset();
        GameSettings::DemoMode = r.before;
        GameSettings::ApplyRunFlags();
        EXPECT_EQ(GameSettings::DemoMode, r.after) << r.args.back();
    }
    engine::CommandLine::Set({"fizzmarket"});
    BuildParameters::Reset();
    GameSettings::DemoMode = false;
}
