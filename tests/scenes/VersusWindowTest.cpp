/*
 * Plays one versus day from loading the shop to the results screen in a real window, with pictures
 * and label checks along the way. The mode, second player and stage are chosen through static
 * state before the scene is loaded. Three potion sales then give the left side two points and the
 * right side one, which ends the day. The first picture must be taken before the third sale, while
 * the day is still undecided.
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
#include "tests/scenes/ShopWindowFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowTestSupport.h"

using namespace engine;

namespace {

// A versus day for two players in a 1280 x 720 window, from its live scores to the winner on
// the results screen. With FM_SHOP_SHOTS set to a folder the pictures are kept.
class WindowVersus : public ShopWindowFixture {
protected:
    WindowVersus() : ShopWindowFixture("versus-window") {}
};

}  // namespace

TEST_F(WindowVersus, TwoSidesPlayToAWinner) {
    // These choices have to be in place before the load, so that the shop scene comes up as a
    // versus day.
    SaveFileManager::SetIntAtIndex(2, SAVECONSTS::PRESET_MODE);
    SaveFileManager::SetBoolAtIndex(true, SAVECONSTS::PRESET_PLAYER_2_ACTIVE);
    StoryManager::CurrentStage = 10;
    ASSERT_TRUE(engine_.LoadSceneNow(kShopScene));
    Frames(2);
    auto* round = FindObjectOfType<GamePlayManager>();
    auto* versus = FindObjectOfType<VersusManager>();
    ASSERT_TRUE(round && versus);
    // The live meters and the ones on the results screen get the same limit, so 2 points fill a
    // bar in both pictures.
    versus->LeftCustomersMoodSlider->maxValue = 2.0f;
    versus->RightCustomersMoodSlider->maxValue = 2.0f;
    versus->LeftCustomersMoodResultsSlider->maxValue = 2.0f;
    versus->RightCustomersMoodResultsSlider->maxValue = 2.0f;
    // Left, right, left: the left side's second sale fills its meter.
    int sales = 0;
    for (SIDE side : {SIDE::Left, SIDE::Right, SIDE::Left}) {
        CustomerController* customer = nullptr;
        // Steps a frame before each look, for at most 3600 frames. The customer served last has
        // left the Wait state by then, so it is not picked again.
        for (int i = 0; i < 60 * 60 && !customer; ++i) {
            Frames(1);
            for (CustomerController* c : FindObjectsOfType<CustomerController>())
                if (c->ActualBehaviorState == BEHAVIORSTATES::Wait) customer = c;
        }
        ASSERT_NE(customer, nullptr);
        customer->ItemWishColorType = ColorType::Red;
        customer->WishHugeFlask = false;
        // One unit to the left or right of the customer settles which side earns the sale.
        const float dx = side == SIDE::Left ? -1.0f : 1.0f;
        Instantiate(ItemPrefab(FloorItem::PotionSmall, ColorType::Red),
                    customer->transform()->position() + Vector3(dx, 0, 0.32f),
                    Quaternion::identity());
        for (int i = 0; i < 30 && customer->ActualBehaviorState == BEHAVIORSTATES::Wait; ++i)
            Frames(1);
        ASSERT_NE(customer->ActualBehaviorState, BEHAVIORSTATES::Wait);
        // After two sales the score is 1-1, so this picture shows both sides with points and no
        // winner yet. The 20 frames let the display catch up with the sale.
        if (++sales == 2) {
            Frames(20);
            Shoot("versus-day");
            ExpectReadableText();
        }
    }
    // The day does not have to end in the frame of the winning sale, so it gets up to 120 frames
    // and the loop stops as soon as it has ended.
    for (int i = 0; i < 120 && !round->DayEnded(); ++i) Frames(1);
    ASSERT_TRUE(round->DayEnded());
    // Gives the results screen time to settle before it is photographed and its labels are
    // measured.
    Frames(300);
    Shoot("versus-results");
    ExpectReadableText();
    EXPECT_EQ(versus->LeftResultsText->text, "WINNER");
    EXPECT_TRUE(log.Has(LogType::Log, "winner=left"));
}
