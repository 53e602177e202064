/*
 * Plays the presentation demo against a script of key presses tied to frame numbers, and checks
 * the sliding results panel, the counting numbers, the tutorial that holds the game and the small
 * hints. The whole script is laid down before the first frame runs; RunTo then steps the engine to
 * each moment of interest. The checks have to stay in rising frame order, because RunTo does
 * nothing for a frame that has already passed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/HeadlessMixerSetup.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Assets.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SaveFileManager.h"
#include "game/presentation/UIAnimationManager.h"
#include "game/round/TutorialManager.h"
#include "scenes/PresentationDemoScene.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

class PresentationDemo : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoot(FM_SOURCE_DIR "/assets");
        PlayerPrefs::UseMemoryOnly();
        SaveFileManager::SaveStringArr.reset();
        TutorialManager::TutorialIsActive = false;
        UseHeadlessMixer(e);
        RegisterScenes(e);
        ASSERT_TRUE(e.LoadSceneNow(kPresentationDemoScene));
    }
    // The tutorial flags, the saved states and the record are static and outlive the engine, so
    // they are emptied here for the next test in the same process.
    void TearDown() override {
        TutorialManager::TutorialIsActive = false;
        TutorialManager::SavedTutorialState.clear();
        TutorialManager::SavedSoftTutorialState.clear();
        SaveFileManager::SaveStringArr.reset();
        Assets::SetRoot("");
    }
    // Runs until frame `frame` (Time.frameCount) has been played.
    void RunTo(long long frame) {
        while (Time::frameCount() < frame) e.Frame(1.0 / 60.0);
    }
    // The second argument lets the search find inactive objects too, which the checks for hidden
    // panels and hints depend on.
    static GameObject* Object(const std::string& name) { return GameObject::Find(name, true); }
    // Follows a path below the results panel, such as "Customers/Number". The row has to exist,
    // since no step of the chain is checked for null.
    static std::string Number(const std::string& row) {
        return Object("ResultsPanel")
            ->transform()
            ->Find(row + "/Number")
            ->gameObject()
            ->GetComponent<Text>()
            ->text;
    }

    LogCapture log;
    Engine e;
};

TEST_F(PresentationDemo, KeysSlideTheResultsCountTheNumbersAndATutorialHoldsTheGame) {
    ScriptedInput in(e);
    in.TapKey(5, KeyCode::Space, 2)
        .TapKey(40, KeyCode::C, 2)
        .TapKey(240, KeyCode::T, 2)
        .TapKey(300, KeyCode::Space, 2)   // the game is held: the demo's keys wait
        .TapKey(320, KeyCode::Return, 2)  // too early for the OK button
        .TapKey(450, KeyCode::Return, 2)
        .TapKey(500, KeyCode::S, 2)
        .TapKey(520, KeyCode::D, 2);

    GameObject* results = Object("ResultsPanel");
    ASSERT_NE(results, nullptr);
    RunTo(5);
    EXPECT_TRUE(results->activeSelf());
    EXPECT_TRUE(UIAnimationManager::EnableAnimationRunning);
    RunTo(27);
    EXPECT_FALSE(UIAnimationManager::EnableAnimationRunning);
    EXPECT_EQ(results->GetComponent<RectTransform>()->anchoredPosition(), Vector2(0, 0));

    RunTo(60);
    // C was tapped at frame 40, so only 20 frames, a third of a second, have passed and the count
    // has not begun.
    EXPECT_EQ(Number("Customers"), "0");  // its half-second delay
    RunTo(240);
    EXPECT_EQ(Number("Customers"), "12");
    EXPECT_EQ(Number("Money"), "250");

    GameObject* panel = Object("TutorialPanel");
    ASSERT_NE(panel, nullptr);
    // T is scripted for this very frame, 240, and the tutorial is already up once the frame has
    // been played.
    EXPECT_TRUE(TutorialManager::TutorialIsActive);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(Object("Entry17")->activeSelf());
    RunTo(320);
    // Scaled time stands still, yet frames are still counted; RunTo would never return otherwise.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(results->activeSelf());  // Space did not close it
    EXPECT_FALSE(UIAnimationManager::DisableAnimationRunning);
    // The Return at frame 320 came 80 frames after the tutorial opened, the one at 450 comes 210
    // frames after. The button starts to answer somewhere between, and frames 449 and 451 show
    // that the second press is the one that closes it.
    RunTo(449);
    EXPECT_TRUE(TutorialManager::TutorialIsActive);  // the early Return did nothing
    RunTo(451);
    EXPECT_FALSE(TutorialManager::TutorialIsActive);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    RunTo(480);
    EXPECT_FALSE(panel->activeSelf());

    RunTo(500);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Object("SoftHint" + std::to_string(i))->activeSelf());
    RunTo(520);
    EXPECT_FALSE(Object("SoftHint0")->activeSelf());
    EXPECT_TRUE(Object("SoftHint1")->activeSelf());
    // The slot holds one number per hint, parted by commas: the first hint is marked as done, the
    // second is not.
    EXPECT_EQ(SaveFileManager::GetStringAtIndex(SAVECONSTS::PLAYER_SOFT_TUTORIAL).substr(0, 4),
              "1,0,");
    // The demo works on a record in memory and stores nothing.
    EXPECT_EQ(PlayerPrefs::GetString(SaveFileManager::PlayerPrefName), "");
    // The text after the check is only evaluated on failure, when the log holds at least the line
    // that was counted.
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0) << log.Texts().back();
}

}  // namespace
