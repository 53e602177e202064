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
#include "engine/input/InputState.h"
#include "engine/platform/Assets.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/round/GamePlayManager.h"
#include "game/round/StoryManager.h"
#include "game/round/TutorialManager.h"
#include "scenes/ShopScene.h"
#include "tests/scenes/ShopWindowFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowTestSupport.h"

using namespace engine;

namespace {

// The shop day in a 1280 x 720 window: the HUD, the pause menu and the results are drawn and
// every label stays readable there. With FM_SHOP_SHOTS set to a folder the pictures are kept.
class WindowShop : public ShopWindowFixture {
protected:
    WindowShop() : ShopWindowFixture("shop-window") {}
};

}  // namespace

TEST_F(WindowShop, HudPauseMenuAndResultsAreDrawnReadably) {
    SaveFileManager::SetIntAtIndex(1240, SAVECONSTS::PLAYER_MONEY);
    SaveFileManager::SetIntAtIndex(4, SAVECONSTS::PLAYER_SHOP_LEVEL);
    StoryManager::CurrentStage = 4;
    ASSERT_TRUE(engine_.LoadSceneNow(kShopScene));
    Frames(30);
    auto* round = FindObjectOfType<GamePlayManager>();
    ASSERT_NE(round, nullptr);
    round->AddMoney(35);
    round->TimeSecounds = 9;  // the red clock
    Frames(5);
    Shoot("hud");
    ExpectReadableText();

    InputState::Current().SetKey(KeyCode::Escape, true);
    Frames(1);
    InputState::Current().SetKey(KeyCode::Escape, false);
    ASSERT_TRUE(round->IsPaused());
    Shoot("pause");
    ExpectReadableText();
    InputState::Current().SetKey(KeyCode::Escape, true);
    Frames(1);
    InputState::Current().SetKey(KeyCode::Escape, false);

    round->TimeSecounds = 1;
    for (int i = 0; i < 200 && !round->DayEnded(); ++i) Frames(1);
    ASSERT_TRUE(round->DayEnded());
    Frames(300);  // the panel has dropped in and the counts are done
    Shoot("results");
    ExpectReadableText();
}
