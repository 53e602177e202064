/*
 * Loads the main menu scene into a hidden SDL window and takes it through title, lobby, settings
 * and the clear-data question, saving a picture and checking the text at each stop. SetUp opens
 * the window, seeds a save record in a memory-only preferences store and registers the scenes
 * before the test loads one. The engine, window and picture folder belong to the fixture, but the
 * record, preferences, asset root and screen are process-wide, so TearDown resets them for the
 * tests that follow.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backend/headless/HeadlessMixerSetup.h"
#include "engine/backend/sdl/SdlHost.h"
#include "engine/backend/sdl/SdlRenderImage.h"
#include "engine/backend/sdl/SdlRenderSetup.h"
#include "engine/core/Engine.h"
#include "engine/platform/Assets.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/menus/LocaManager.h"
#include "game/menus/MenuManager.h"
#include "scenes/SceneRegistry.h"
#include "tests/scenes/WindowShots.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowTestSupport.h"

using namespace engine;

namespace {

// The main menu in a 1280 x 720 window: title, lobby and settings are drawn and every label is
// readable there. With FM_MENU_SHOTS set to a folder the pictures are kept.
class WindowMainMenu : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        // The menu applies the stored resolution; the tests after these keep the screen they had.
        screen_ = {engine::Screen::width(), engine::Screen::height(), engine::Screen::fullScreen()};
        WindowOptions o;
        o.width = 1280;
        o.height = 720;
        o.hidden = true;
        o.vsync = false;
        // The skip returns from SetUp and the test body is not run, but TearDown still is, so its
        // steps must also work after a half-finished SetUp.
        if (!host_.Open(o)) GTEST_SKIP() << "no window: " << host_.error();
        InstallSdlRendering(engine_, host_);
        UseHeadlessMixer(engine_);
        Assets::SetRoot(FM_SOURCE_DIR "/assets");
        // Memory-only comes first, so that the wipe on the next line does not reach preferences
        // stored on the machine.
        PlayerPrefs::UseMemoryOnly();
        PlayerPrefs::DeleteAll();
        SaveFileManager::SaveStringArr = SaveFileManager::NewSavegameValues();
        SaveFileManager::SetIntAtIndex(5, SAVECONSTS::SETTINGS_RESOLUTION);
        SaveFileManager::SetBoolAtIndex(false, SAVECONSTS::SETTINGS_FULLSCREEN);
        SaveFileManager::SetIntAtIndex(1234, SAVECONSTS::PLAYER_MONEY);
        SaveFileManager::SetIntAtIndex(11, SAVECONSTS::PLAYER_SHOP_LEVEL);
        SaveFileManager::SetIntAtIndex(2, SAVECONSTS::PRESET_MODE);
        SaveFileManager::SetBoolAtIndex(true, SAVECONSTS::PRESET_PLAYER_2_ACTIVE);
        SaveFileManager::SaveGame();
        MenuManager::GameIsInitialized = false;
        LocaManager::GLOBALCURRENTLOCAFILE.clear();
        const char* keep = std::getenv("FM_MENU_SHOTS");
        // An empty variable counts as unset, and the pictures then go to the scratch folder.
        keep_ = keep && *keep;
        dir_ = keep_ ? std::filesystem::path(keep) : std::filesystem::path(scratch_.path());
        std::filesystem::create_directories(dir_);
        RegisterScenes(engine_);
    }
    void TearDown() override {
        MenuManager::GameIsInitialized = false;
        GameSettings::PlayersEnabled = {true, false, false, false};
        SaveFileManager::SaveStringArr.reset();
        PlayerPrefs::DeleteAll();
        Assets::SetRoot("");
        engine::Screen::SetResolution(screen_.w, screen_.h, screen_.full);
    }
    // Each frame advances the game by a fixed 1/60 s, so 30 frames are half a second of game time
    // however fast the machine is.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            host_.PumpEvents();
            engine_.Frame(1.0 / 60.0);
        }
    }
    void Shoot(const std::string& name) {
        // One more frame runs before the picture, so Frames(30) followed by Shoot captures the
        // 31st.
        Frames(1);
        SaveWindowShot(engine_, (dir_ / (name + ".png")).string());
    }
    void ExpectReadableText() { ExpectReadableTextAt720(); }

    struct ScreenState {
        // TearDown applies these defaults if SetUp returns before it has read the real screen.
        int w = 1920, h = 1080;
        bool full = false;
    } screen_;
    LogCapture log;
    Engine engine_;
    SdlHost host_;
    TempDir scratch_{"menu-window"};
    std::filesystem::path dir_;
    bool keep_ = false;
};

}  // namespace

TEST_F(WindowMainMenu, TitleLobbyAndSettingsAreDrawnReadably) {
    ASSERT_TRUE(engine_.LoadSceneNow("MainMenu"));
    Frames(30);
    auto* menu = FindObjectOfType<MenuManager>();
    ASSERT_NE(menu, nullptr);
    Shoot("title");
    ExpectReadableText();
    // The screens are opened by direct calls on the menu object, not by input, and each gets some
    // frames to settle before its picture.
    menu->OpenLobby();
    Frames(30);
    Shoot("lobby");
    ExpectReadableText();
    menu->OpenSettings();
    Frames(10);
    Shoot("settings");
    ExpectReadableText();
    menu->AskClearData();
    Frames(5);
    Shoot("confirm");
    ExpectReadableText();
}
