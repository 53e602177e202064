/*
 * Drives the real main menu scene through a hidden SDL window, stepping through the shop pages and
 * then the developer panel, taking a picture and measuring the label heights at each stop. The
 * fixture prepares a made-up save in static game state before the scene is loaded, because the
 * menu and shop are built on top of it. Time moves only when the test asks for frames, so each
 * change of page is followed by a run of frames before its picture. The static state outlives the
 * fixture, which is why TearDown puts it back.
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
#include "engine/core/GameObject.h"
#include "engine/platform/Assets.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/menus/DebugTests.h"
#include "game/menus/LocaManager.h"
#include "game/menus/MenuManager.h"
#include "game/menus/ShopPageSwitcher.h"
#include "game/platform/BuildParameters.h"
#include "scenes/SceneRegistry.h"
#include "tests/scenes/WindowShots.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowTestSupport.h"

using namespace engine;

namespace {

// The upgrade shop in a 1280 x 720 window: every page is drawn and every label is readable
// there. With FM_UPGRADE_SHOTS set to a folder the pictures are kept.
class WindowUpgradeShop : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        screen_ = {Screen::width(), Screen::height(), Screen::fullScreen()};
        WindowOptions o;
        o.width = 1280;
        o.height = 720;
        o.hidden = true;
        o.vsync = false;
        if (!host_.Open(o)) GTEST_SKIP() << "no window: " << host_.error();
        InstallSdlRendering(engine_, host_);
        UseHeadlessMixer(engine_);
        Assets::SetRoot(FM_SOURCE_DIR "/assets");
        PlayerPrefs::UseMemoryOnly();
        PlayerPrefs::DeleteAll();
        SaveFileManager::SaveStringArr = SaveFileManager::NewSavegameValues();
        // These setters take the value first and the slot second: this stores 5 in
        // SETTINGS_RESOLUTION. Swapping the two would write to another slot.
        SaveFileManager::SetIntAtIndex(5, SAVECONSTS::SETTINGS_RESOLUTION);
        SaveFileManager::SetBoolAtIndex(false, SAVECONSTS::SETTINGS_FULLSCREEN);
        SaveFileManager::SetIntAtIndex(140, SAVECONSTS::PLAYER_MONEY);
        SaveFileManager::SetIntAtIndex(5, SAVECONSTS::PLAYER_SHOP_LEVEL);
        // Some of everything: a full entry, one bought part of the way, a skill a level up.
        SaveFileManager::SetIntAtIndex(3, SAVECONSTS::SHOP_OBJECT_3);
        SaveFileManager::SetIntAtIndex(1, SAVECONSTS::SHOP_OBJECT_0);
        SaveFileManager::SetIntAtIndex(1, SAVECONSTS::SHOP_DECORATION_0);
        SaveFileManager::SetBoolAtIndex(true, SAVECONSTS::PLAYER_SKIN_1);
        SaveFileManager::SetIntAtIndex(3, SAVECONSTS::SHOP_SKILL_1);
        SaveFileManager::SaveGame();
        MenuManager::GameIsInitialized = true;
        LocaManager::GLOBALCURRENTLOCAFILE.clear();
        const char* keep = std::getenv("FM_UPGRADE_SHOTS");
        // A variable that is set but empty counts as unset. The pictures then go to the scratch
        // folder, which TempDir removes along with the fixture.
        keep_ = keep && *keep;
        dir_ = keep_ ? std::filesystem::path(keep) : std::filesystem::path(scratch_.path());
        std::filesystem::create_directories(dir_);
        RegisterScenes(engine_);
    }
    // GoogleTest calls this even when SetUp skipped, so each step must work with nothing set up.
    void TearDown() override {
        MenuManager::GameIsInitialized = false;
        Tarnwick::Platform::BuildParameters::TestMode() = false;
        SaveFileManager::SaveStringArr.reset();
        PlayerPrefs::DeleteAll();
        Assets::SetRoot("");
        Screen::SetResolution(screen_.w, screen_.h, screen_.full);
    }
    // Each frame advances the game by a fixed 1/60 s however long it takes to draw, so Frames(40)
    // is about 0.67 s of game time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            host_.PumpEvents();
            engine_.Frame(1.0 / 60.0);
        }
    }
    void Shoot(const std::string& name) {
        Frames(1);
        SaveWindowShot(engine_, (dir_ / (name + ".png")).string());
    }
    // Every label shown is at least 14 pixels high in the window.
    void ExpectReadableText() { ExpectReadableTextAt720(); }

    // The defaults are what TearDown applies if SetUp leaves before it has stored the real values.
    struct ScreenState {
        int w = 1920, h = 1080;
        bool full = false;
    } screen_;
    // Declared before the engine so that it is destroyed after it, and lines logged while the
    // engine shuts down are still captured.
    LogCapture log;
    Engine engine_;
    SdlHost host_;
    TempDir scratch_{"upgrade-shop-window"};
    std::filesystem::path dir_;
    bool keep_ = false;
};

}  // namespace

TEST_F(WindowUpgradeShop, EveryPageIsDrawnReadably) {
    // Switched on before the load so the scene starts up with it; TearDown switches it off again.
    Tarnwick::Platform::BuildParameters::TestMode() = true;
    ASSERT_TRUE(engine_.LoadSceneNow("MainMenu"));
    Frames(20);
    auto* menu = FindObjectOfType<MenuManager>();
    ASSERT_NE(menu, nullptr);
    menu->OpenShop();
    Frames(40);
    auto* pages = FindObjectOfType<ShopPageSwitcher>();
    ASSERT_NE(pages, nullptr);
    // In page order, since the loop index picks both the page and the file name: page 0 becomes
    // shop_stations.png.
    const char* names[] = {"stations", "decorations", "characters", "stages", "giftcode"};
    for (int i = 0; i < 5; ++i) {
        pages->ShowPage(i);
        Frames(40);
        Shoot(std::string("shop_") + names[i]);
        // The limit falls at font size 21: 21 * 720 / 1080 = 14 pixels passes, while size 20 gives
        // 13.3 and fails.
        ExpectReadableText();
    }
    auto* tools = FindObjectOfType<DebugTests>();
    ASSERT_NE(tools, nullptr);
    GameObject* dev = tools->transform()->Find("DeveloperPanel")->gameObject();
    // With the shop closed, the picture and the label check that follow cover the panel rather
    // than the last shop page.
    menu->CloseShop();
    dev->SetActive(true);
    Frames(5);
    Shoot("developer_panel");
    ExpectReadableText();
}
