/*
 * Plays shop days in a loaded scene and checks the clock, the panels, the pause menu and what the
 * end of a day writes to the save record. A test chooses mode, stage and players, loads the scene,
 * steps frames, then reads the round manager, the HUD, the log or the record. The choice has to
 * come before the load, because the round takes its length and map from it at the start. Many
 * waits are a little over a whole number of seconds, so that a reading falls just after a tick of
 * the clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "game/presentation/AudioManager.h"
#include "game/shopfloor/PlayerController.h"
#include "tests/scenes/ShopDayFixture.h"

using namespace engine;

namespace {

// One row of the table: what is chosen and what must follow. Seconds of -1 stand for a day without
// a limit.
struct DayLengthCase {
    int mode;
    int stage;
    GameSettings::Platform platform;
    int seconds;  // TimeSecounds once the day runs
    bool timePanel;
    bool mapClock;
    bool progress;
    bool customerPanel;
};

}  // namespace

TEST_F(ShopDay, DayLengthAndPanelsFollowModeStageAndPlatform) {
    using P = GameSettings::Platform;
    const std::vector<DayLengthCase> cases = {
        {0, 2, P::Windows, 240, true, false, true, false},
        {0, 7, P::Windows, 900, true, false, true, false},
        {1, 3, P::Windows, 300, false, true, false, false},
        {1, 3, P::Mobile, -1, false, false, false, false},
        // The endless day has no limit from its start: no clock at all, never "00:00".
        {3, 13, P::Windows, -1, false, false, true, false},
        {2, 12, P::Windows, -1, false, false, false, false},
        {-1, 2, P::Windows, 240, false, true, true, true},
    };
    for (const DayLengthCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " stage " + std::to_string(c.stage));
        GameSettings::CurrentPlatform = c.platform;
        Choose(c.mode, c.stage, c.mode == 0 ? 1 : 2);
        Load();
        Frames(2);
        EXPECT_EQ(round->GameMode, c.mode);
        EXPECT_EQ(round->TimeSecounds, c.seconds);
        EXPECT_EQ(Active("TimePanel"), c.timePanel);
        EXPECT_EQ(Active("MapClock"), c.mapClock);
        EXPECT_EQ(Active("StoryProgressElement"), c.progress);
        EXPECT_EQ(Active("CustomerCountPanel"), c.customerPanel);
        EXPECT_TRUE(log.Has(LogType::Log, "Gamemode: " + std::to_string(c.mode)));
        EXPECT_TRUE(log.Has(LogType::Log, "Game Time: " + std::to_string(c.seconds)));
        // The map that the day needs is shown: co-operative for more than one player, except
        // on a versus day, whose map the one-player map object carries.
        const bool coop = c.mode != 0 && c.mode != 2;
        GameObject* map = coop ? round->CoopPlayerMap.get() : round->SinglePlayerMap.get();
        ASSERT_NE(map, nullptr);
        EXPECT_TRUE(map->activeInHierarchy());
        EXPECT_EQ(map->name, c.mode == 2 ? "ShopFloorVersus"
                             : coop      ? "ShopFloorCoop"
                                         : "ShopFloorSolo");
        // 1.05 s holds one tick and not two: 240 becomes 239. Rows with -1 have nothing to count
        // down.
        if (c.seconds > 0) {
            FramesFor(1.05);
            EXPECT_EQ(round->TimeSecounds, c.seconds - 1);
        }
    }
}

// A round manager in a scene of its own, without a story stage: the initial 240 seconds stay in
// story mode, and a customer-goal day has no limit.
TEST_F(ShopDay, WithoutAStageAStoryDayLastsFourMinutes) {
    // The scene holds nothing but the manager, so it also has to start without a HUD or a map.
    e.RegisterScene("Bare", [](Scene&) {
        GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
    });
    for (auto [mode, seconds] : {std::pair{0, 240}, std::pair{-1, -1}, std::pair{1, -1}}) {
        SCOPED_TRACE(mode);
        Choose(mode, 0);
        ASSERT_TRUE(e.LoadSceneNow("Bare"));
        Frames(2);
        round = FindObjectOfType<GamePlayManager>();
        EXPECT_EQ(round->TimeSecounds, seconds);
        EXPECT_EQ(round->NeededCustomersCount, mode == -1 ? 10 : 99999);
    }
}

TEST_F(ShopDay, StageFromAnEditedRecordIsClampedAndLogged) {
    // The record says 40 and the highest stage is 13, so the day is played as stage 13.
    SaveFileManager::SetIntAtIndex(40, SAVECONSTS::PLAYER_SHOP_LEVEL);
    Choose(3, 0);
    Load();
    EXPECT_EQ(StoryManager::CurrentStage, 13);
    EXPECT_TRUE(log.Has(LogType::Warning, "Story stage 40 is outside 0 to 13"));
    EXPECT_EQ(TextOf("StoryProgressElement/Progress"), "0/9999");

    // At the other end -3 comes out as stage 1, and the 180 seconds show that the day's length
    // follows the corrected stage.
    SaveFileManager::SetIntAtIndex(-3, SAVECONSTS::PLAYER_SHOP_LEVEL);
    Choose(0, 0);
    Load();
    EXPECT_EQ(StoryManager::CurrentStage, 1);
    EXPECT_EQ(round->TimeSecounds, 180);
}

TEST_F(ShopDay, PauseHoldsTheClockAndThePlayersButNotATextBoxHold) {
    Choose(0, 2);
    Load();
    auto* player = FindObjectOfType<PlayerController>();
    ASSERT_NE(player, nullptr);
    round->TimeSecounds = 7;
    Frames(1);

    TapKey(KeyCode::Escape);
    EXPECT_TRUE(round->IsPaused());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(player->CanMove);
    EXPECT_TRUE(Cursor::visible());
    // The time scale is 0, so three seconds of frames bring no tick; after resuming, 1.1 s bring
    // exactly one.
    FramesFor(3.0);
    EXPECT_EQ(round->TimeSecounds, 7);

    TapKey(KeyCode::Escape);
    EXPECT_FALSE(round->IsPaused());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(player->CanMove);
    EXPECT_FALSE(Cursor::visible());
    FramesFor(1.1);
    EXPECT_EQ(round->TimeSecounds, 6);

    // A text box holds the player: the running day leaves that alone, and so does a pause.
    player->CanMove = false;
    // A day that set CanMove again in each frame would free the player here.
    Frames(30);
    EXPECT_FALSE(player->CanMove);
    // Resuming has to put back what the pause found, which is false here, and not simply allow
    // movement.
    TapKey(KeyCode::Escape);
    TapKey(KeyCode::Escape);
    EXPECT_FALSE(player->CanMove);

    // The pad's start button opens the menu with Resume selected.
    InputState::Current().SetKey(JoystickKey(0, 7), true);
    Frames(1);
    InputState::Current().SetKey(JoystickKey(0, 7), false);
    Frames(1);
    EXPECT_TRUE(round->IsPaused());
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(),
              GameObject::Find("ResumeButton"));
    Click(pause->ResumeButton);
    EXPECT_FALSE(round->IsPaused());
}

TEST_F(ShopDay, TheLastSecondsFadeTheMusicBeepAndTurnTheClockRed) {
    Choose(0, 2);
    Load();
    Text* clock = FindObjectOfType<ShopHud>()->ClockTexts[0];
    const Color normal = clock->color;
    round->TimeSecounds = 12;
    // The waits add up from here: 1.05, 2.05, 5.15, 7.15, 11.15 and 12.2 seconds, which leave 11,
    // 10, 7, 5, 1 and 0 of the 12.
    FramesFor(1.05);
    ASSERT_EQ(round->TimeSecounds, 11);
    // Eleven left is the last second before the warning, so the fade and the red clock must begin
    // exactly at ten.
    EXPECT_TRUE(AudioManager::manager->UpdateVolume);
    EXPECT_EQ(clock->color, normal);

    FramesFor(1.0);
    ASSERT_EQ(round->TimeSecounds, 10);
    EXPECT_FALSE(AudioManager::manager->UpdateVolume);  // the fade has taken the volume over
    EXPECT_EQ(clock->color, ShopHud::WarningColor);
    EXPECT_EQ(Plays("TimerBeep"), 0);

    FramesFor(3.1);  // 7 left: the music is gone after three seconds of fading
    EXPECT_FLOAT_EQ(AudioManager::manager->MusicVolume, 0.0f);
    EXPECT_FLOAT_EQ(AudioManager::manager->MusicSource->volume(), 0.0f);
    FramesFor(2.0);  // 5 left
    ASSERT_EQ(round->TimeSecounds, 5);
    EXPECT_EQ(Plays("TimerBeep"), 1);
    // The end sound is counted as a difference, so earlier plays of it don't matter.
    const int endsBefore = Plays("TimerEnd");
    FramesFor(4.0);  // 1 left
    // One beep each at 5, 4, 3, 2 and 1; zero has the end sound instead.
    EXPECT_EQ(Plays("TimerBeep"), 5);
    EXPECT_FALSE(round->DayEnded());
    FramesFor(1.05);
    EXPECT_TRUE(round->DayEnded());
    EXPECT_EQ(Plays("TimerBeep"), 5);
    EXPECT_EQ(Plays("TimerEnd"), endsBefore + 1);
    EXPECT_EQ(TextOf("TimePanel/Text"), "00:00");
}

TEST_F(ShopDay, ForceEndGameEndsAnUntimedDayWithinASecond) {
    Choose(2, 12, 2);
    SaveFileManager::SetIntAtIndex(12, SAVECONSTS::PLAYER_SHOP_LEVEL);
    Load();
    EXPECT_TRUE(log.Has(LogType::Log, "customer reach boxes widened"));  // the versus set-up ran
    FramesFor(5.0);
    // -1 is a marker and isn't counted down, so five seconds leave it as it is.
    EXPECT_EQ(round->TimeSecounds, -1);
    // The money would be enough to pass the story goal, so the unchanged record below shows that
    // the mode decides, not the sum.
    round->AddMoney(900);  // more than the twelfth goal
    round->ForceEndGame();
    FramesFor(1.0);
    EXPECT_TRUE(round->DayEnded());
    // A versus day never moves the story on, nor finishes it.
    EXPECT_EQ(SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SHOP_LEVEL), 12);
    EXPECT_FALSE(StoryManager::GameFinished);
    EXPECT_TRUE(log.Has(LogType::Log,
                        "Day result: mode=2 stage=12 players=2 money=900 served=0 "
                        "mood=0.00 goal=none winner=draw"));
}

TEST_F(ShopDay, EndlessDayEndsFromThePauseMenuAndKeepsItsMoney) {
    SaveFileManager::SetIntAtIndex(500, SAVECONSTS::PLAYER_MONEY);
    SaveFileManager::SetIntAtIndex(13, SAVECONSTS::PLAYER_SHOP_LEVEL);
    Choose(3, 13);
    Load();
    round->AddMoney(75);
    round->CustomersCount = 3;
    TapKey(KeyCode::Escape);
    ASSERT_TRUE(Active("EndDayButton"));
    // Ending the day also resumes the game. The end comes with the clock, which would stand still
    // at time scale 0.
    Click(pause->EndDayButton);
    EXPECT_FALSE(round->IsPaused());
    FramesFor(1.05);
    ASSERT_TRUE(round->DayEnded());
    // The record had 500 and the day brought 75; an endless day keeps its money without a goal to
    // meet.
    EXPECT_EQ(SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_MONEY), 575);
    EXPECT_EQ(SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SHOP_LEVEL), 13);
    EXPECT_FALSE(Active("ResultsScreen/GoalText"));

    // A timed story day offers no such button; a co-operative day on a phone, which has no
    // limit, does.
    Choose(0, 2);
    Load();
    TapKey(KeyCode::Escape);
    EXPECT_FALSE(Active("EndDayButton"));
    GameSettings::CurrentPlatform = GameSettings::Platform::Mobile;
    Choose(1, 2, 2);
    Load();
    TapKey(KeyCode::Escape);
    EXPECT_TRUE(Active("EndDayButton"));
}

TEST_F(ShopDay, EndBonusAddsExactlyOneAfterASale) {
    struct Case {
        int customers;
        int bonus;
        int added;
    };
    // A bonus of 3 still adds 1, so 10 becomes 11. Without a customer, or with a bonus of 0, the
    // money stays at 10.
    for (Case c : {Case{1, 3, 1}, Case{0, 3, 0}, Case{4, 0, 0}}) {
        SCOPED_TRACE(c.customers);
        Choose(3, 13);
        Load();
        round->MoneyEndBonus = c.bonus;
        round->CustomersCount = c.customers;
        round->AddMoney(10);
        round->ForceEndGame();
        RunToTheEnd(1.1);
        EXPECT_EQ(round->Money, 10 + c.added);
    }
}

TEST_F(ShopDay, CustomerGoalReachedOrPassedInOneFrameEndsTheDay) {
    Choose(-1, 2);
    Load();
    EXPECT_TRUE(Active("CustomerCountPanel"));
    round->CustomersCount = 9;
    FramesFor(2.0);
    EXPECT_FALSE(round->DayEnded());
    EXPECT_EQ(TextOf("CustomerCountPanel/Text"), "9/10");
    // The count jumps from 9 to 11 and is not 10 at any check, so the goal must be tested as "at
    // least", not "equal".
    round->CustomersCount = 11;  // two sales in one frame
    RunToTheEnd(1.1);
    EXPECT_EQ(round->GoalOfTheDay(), GamePlayManager::DayGoal::Met);
    Frames(1);
    EXPECT_EQ(TextOf("ResultsScreen/GoalText"), "Goal reached: 10 customers served");
}

TEST_F(ShopDay, MoodSliderIsTheAverageMoodOrZeroWithoutASale) {
    // The empty list would make the average a division by zero, and 0 is expected for it. The
    // other gives (1 + 0.5 + 0 + 0.5) / 4 = 0.5.
    for (const std::vector<float>& moods : {std::vector<float>{}, {1.0f, 0.5f, 0.0f, 0.5f}}) {
        Choose(3, 13);
        Load();
        round->Moods = moods;
        round->ForceEndGame();
        RunToTheEnd(1.1);
        EXPECT_FLOAT_EQ(round->MoodSlider->value(), moods.empty() ? 0.0f : 0.5f);
    }
    EXPECT_TRUE(log.Has(LogType::Log, "mood=0.50 goal=none"));
}

TEST_F(ShopDay, QuitAsksFirst) {
    Choose(0, 2);
    Load();
    TapKey(KeyCode::Escape);
    Click(pause->QuitButton);
    EXPECT_TRUE(pause->Asking());
    // The question is a step within the pause, so the round stays paused while it is open.
    EXPECT_TRUE(round->IsPaused());
    // Going back is selected first, so confirming straight away doesn't quit.
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(),
              pause->ConfirmBackButton->gameObject());
    Click(pause->ConfirmBackButton);
    EXPECT_FALSE(pause->Asking());
    EXPECT_FALSE(e.quitRequested());

    Click(pause->QuitButton);
    Click(pause->ConfirmQuitButton);
    // No menu scene here: leaving the day closes the game, without the day's money.
    EXPECT_TRUE(e.quitRequested());
    EXPECT_FALSE(round->DayEnded());
}
