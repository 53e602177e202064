#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backend/headless/HeadlessMixerSetup.h"
#include "engine/backend/sdl/SdlHost.h"
#include "engine/backend/sdl/SdlRenderImage.h"
#include "engine/backend/sdl/SdlRenderSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Assets.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/SaveFileManager.h"
#include "game/round/StoryManager.h"
#include "game/round/TutorialManager.h"
#include "scenes/ShopScene.h"
#include "tests/scenes/WindowShots.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowTestSupport.h"

namespace shop_window_test {
using namespace engine;

// The shop scene in a hidden 1280 x 720 window with a memory-only record: frames, pictures and
// the readability check the shop's window tests share. With FM_SHOP_SHOTS set to a folder the
// pictures are kept there.
class ShopWindowFixture : public ::testing::Test {
protected:
    explicit ShopWindowFixture(const char* scratchName) : scratch_{scratchName} {}

    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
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
        SaveFileManager::SaveStringArr = SaveFileManager::NewSavegameValues();
        const char* keep = std::getenv("FM_SHOP_SHOTS");
        keep_ = keep && *keep;
        dir_ = keep_ ? std::filesystem::path(keep) : std::filesystem::path(scratch_.path());
        std::filesystem::create_directories(dir_);
        engine_.RegisterScene(kShopScene, BuildShopScene);
    }
    void TearDown() override {
        StoryManager::CurrentStage = 0;
        TutorialManager::TutorialIsActive = false;
        TutorialManager::tutman = nullptr;
        Time::set_timeScale(1.0f);
        SaveFileManager::SaveStringArr.reset();
        Assets::SetRoot("");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            host_.PumpEvents();
            engine_.Frame(1.0 / 60.0);
        }
    }
    // Draws one more frame and keeps it as a picture named `name`.
    ImageRGBA Shoot(const std::string& name) {
        Frames(1);
        return SaveWindowShot(engine_, (dir_ / (name + ".png")).string());
    }
    // Every label that shows is at least 14 pixels high on this window.
    void ExpectReadableText() { ExpectReadableTextAt720(); }

    LogCapture log;
    Engine engine_;
    SdlHost host_;
    TempDir scratch_;
    std::filesystem::path dir_;
    bool keep_ = false;
};

}  // namespace shop_window_test

using shop_window_test::ShopWindowFixture;
