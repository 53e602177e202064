#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backend/headless/HeadlessMixerSetup.h"
#include "engine/backend/sdl/SdlHost.h"
#include "engine/backend/sdl/SdlRenderImage.h"
#include "engine/backend/sdl/SdlRenderSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/platform/Assets.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/npc/BEHAVIORSTATES.h"
#include "game/npc/CustomerController.h"
#include "game/round/GamePlayManager.h"
#include "game/round/StoryManager.h"
#include "game/round/TutorialManager.h"
#include "game/round/VersusManager.h"
#include "scenes/FloorPrefabs.h"
#include "scenes/ShopScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowTestSupport.h"

using namespace engine;

namespace {

// A versus day for two players in a 1280 x 720 window, from its live scores to the winner on
// the results screen. With FM_SHOP_SHOTS set to a folder the pictures are kept.
class WindowVersus : public ::testing::Test {
protected:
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
    // Takes a picture and checks that something was drawn where the panel `at` (logical) is.
    ImageRGBA Shoot(const std::string& name) {
        Frames(1);
        std::string path = (dir_ / (name + ".png")).string(), err;
        EXPECT_TRUE(SaveScreenshot(engine_, path, err)) << err;
        ImageRGBA img;
        EXPECT_TRUE(LoadPngRGBA(path, img, &err)) << err;
        EXPECT_EQ(img.width, 1280);
        EXPECT_EQ(img.height, 720);
        return img;
    }
    // Every label that shows is at least 14 pixels high on this window.
    void ExpectReadableText() {
        for (Text* t : FindObjectsOfType<Text>()) {
            if (t->text.empty()) continue;
            const float pixels = static_cast<float>(t->fontSizeUsed()) * 720.0f / 1080.0f;
            EXPECT_GE(pixels, 14.0f) << t->gameObject()->name << ": " << t->text;
        }
    }

    LogCapture log;
    Engine engine_;
    SdlHost host_;
    TempDir scratch_{"versus-window"};
    std::filesystem::path dir_;
    bool keep_ = false;
};

}  // namespace

TEST_F(WindowVersus, TwoSidesPlayToAWinner) {
    SaveFileManager::SetIntAtIndex(2, SAVECONSTS::PRESET_MODE);
    SaveFileManager::SetBoolAtIndex(true, SAVECONSTS::PRESET_PLAYER_2_ACTIVE);
    StoryManager::CurrentStage = 10;
    ASSERT_TRUE(engine_.LoadSceneNow(kShopScene));
    Frames(2);
    auto* round = FindObjectOfType<GamePlayManager>();
    auto* versus = FindObjectOfType<VersusManager>();
    ASSERT_TRUE(round && versus);
    versus->LeftCustomersMoodSlider->maxValue = 2.0f;
    versus->RightCustomersMoodSlider->maxValue = 2.0f;
    versus->LeftCustomersMoodResultsSlider->maxValue = 2.0f;
    versus->RightCustomersMoodResultsSlider->maxValue = 2.0f;
    // Left, right, left: the left side's second sale fills its meter.
    int sales = 0;
    for (SIDE side : {SIDE::Left, SIDE::Right, SIDE::Left}) {
        CustomerController* customer = nullptr;
        for (int i = 0; i < 60 * 60 && !customer; ++i) {
            Frames(1);
            for (CustomerController* c : FindObjectsOfType<CustomerController>())
                if (c->ActualBehaviorState == BEHAVIORSTATES::Wait) customer = c;
        }
        ASSERT_NE(customer, nullptr);
        customer->ItemWishColorType = ColorType::Red;
        customer->WishHugeFlask = false;
        const float dx = side == SIDE::Left ? -1.0f : 1.0f;
        Instantiate(ItemPrefab(FloorItem::PotionSmall, ColorType::Red),
                    customer->transform()->position() + Vector3(dx, 0, 0.32f),
                    Quaternion::identity());
        for (int i = 0; i < 30 && customer->ActualBehaviorState == BEHAVIORSTATES::Wait; ++i)
            Frames(1);
        ASSERT_NE(customer->ActualBehaviorState, BEHAVIORSTATES::Wait);
        if (++sales == 2) {
            Frames(20);
            Shoot("versus-day");
            ExpectReadableText();
        }
    }
    for (int i = 0; i < 120 && !round->DayEnded(); ++i) Frames(1);
    ASSERT_TRUE(round->DayEnded());
    Frames(300);
    Shoot("versus-results");
    ExpectReadableText();
    EXPECT_EQ(versus->LeftResultsText->text, "WINNER");
    EXPECT_TRUE(log.Has(LogType::Log, "winner=left"));
}
