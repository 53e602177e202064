/*
 * Loads a shop day with player 1 on a gamepad, scripts the loss and return of that pad, and checks
 * that the watcher, the pause, the time scale and the day's clock follow both events.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "game/input/PadLossWatcher.h"
#include "tests/scenes/ShopDayFixture.h"

using namespace engine;

// In a shop day the lost pad opens the round manager's pause; the pad's return closes it.
TEST_F(ShopDay, ALostPadPausesTheDayUntilItComesBack) {
    // Stored before the day is loaded, so that player 1 already depends on a pad when it begins.
    SaveFileManager::SetIntAtIndex(4, SAVECONSTS::PRESET_CONTROL_PLAYER_1);  // "Gamepad1"
    Choose(0, 1);
    Load();
    ConfirmTutorial();
    ScriptedInput in(e);
    // Loading has used up frames already, so events are placed relative to the current frame.
    const int pad = in.PlugPad(Time::frameCount() + 1, "Pad A");
    Frames(3);
    ASSERT_FALSE(round->IsPaused());
    const int before = round->TimeSecounds;

    in.UnplugPad(Time::frameCount() + 1, pad);
    Frames(2);
    auto* watcher = FindObjectOfType<PadLossWatcher>();
    ASSERT_NE(watcher, nullptr);
    EXPECT_TRUE(watcher->Holding());
    EXPECT_TRUE(round->IsPaused()) << "the pause menu is open";
    EXPECT_EQ(Time::timeScale(), 0.0f);
    ASSERT_TRUE(watcher->MessageText);
    EXPECT_NE(watcher->MessageText->text.find("Player 1 lost its gamepad."), std::string::npos);
    FramesFor(3.0);
    EXPECT_EQ(round->TimeSecounds, before) << "the day's clock stands still";
    EXPECT_TRUE(round->IsPaused());

    // Passing the old pad's number brings back the same pad instead of plugging in a new one.
    in.PlugPad(Time::frameCount() + 1, pad, "Pad A");
    Frames(2);
    EXPECT_FALSE(watcher->Holding());
    EXPECT_FALSE(round->IsPaused());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}
