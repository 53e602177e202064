/*
 * Checks how a day's money decides whether a story stage is passed, how progress toward the goal
 * is displayed and how stage numbers outside the tables are treated. Inputs and results go through
 * state that outlives a test: the shop level in the save array, the static stage and the
 * GameSettings flags. The fixture therefore sets that state before and after each test, and loops
 * over cases restore it themselves in between. Pass conditions are tested by direct calls, the
 * display by running engine frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/round/GamePlayManager.h"
#include "game/round/StoryManager.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

class Story : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::UseMemoryOnly();
        SaveFileManager::SaveStringArr = SaveFileManager::NewSavegameValues();
        Reset();
    }
    void TearDown() override {
        Reset();
        SaveFileManager::SaveStringArr.reset();
    }
    static void Reset() {
        StoryManager::CurrentStage = 0;
        GameSettings::PlayersEnabled = {true, false, false, false};
        GameSettings::CurrentPlatform = GameSettings::Platform::Windows;
        GameSettings::ShopTutorialRequired = false;
        GameSettings::NewModeHintRequired = false;
    }
    // A story manager made for `players` players.
    StoryManager* Make(int players) {
        // All four slots are written, so a smaller count also switches off players left from an
        // earlier call: Make(2) gives true, true, false, false.
        for (int i = 0; i < 4; ++i) GameSettings::PlayersEnabled[i] = i < players;
        return GameObject::Create("StoryManager")->AddComponent<StoryManager>();
    }
    static int Level() { return SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SHOP_LEVEL); }

    LogCapture log;
    Engine e;
};

}  // namespace

TEST_F(Story, AStageIsPassedWithItsGoalForThePlayersTakingPart) {
    struct Case {
        int players;
        int stage;
        int money;
        bool passed;
    };
    // A goal is met by reaching it exactly: at stage 5 one player fails with 79 and passes with
    // 80, two players fail with 124 and pass with 125. Four players also pass there with 125.
    // Stage 0 is not passed even with 5000.
    const Case cases[] = {
        {1, 5, 79, false},    {1, 5, 80, true},    {2, 5, 124, false},  {2, 5, 125, true},
        {4, 5, 125, true},    {1, 1, 20, true},    {1, 12, 599, false}, {3, 12, 800, true},
        {1, 13, 9998, false}, {1, 0, 5000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players, stage " + std::to_string(c.stage) +
                     ", money " + std::to_string(c.money));
        // The saved level has to equal the stage under test, because passing a stage that lies
        // below the level changes nothing.
        SaveFileManager::SetIntAtIndex(c.stage, SAVECONSTS::PLAYER_SHOP_LEVEL);
        StoryManager* story = Make(c.players);
        story->CurrentMoney = c.money;
        story->CheckStageCondition(c.stage);
        const bool advanced = c.passed && c.stage <= 12;
        EXPECT_EQ(Level(), advanced ? c.stage + 1 : c.stage);
        EXPECT_EQ(GameSettings::ShopTutorialRequired, advanced);
        // Cleared so that a pass does not leave the flag up for the next case: the failing 124
        // comes right after the passing 80.
        GameSettings::ShopTutorialRequired = false;
        Destroy(story->gameObject());
    }
}

TEST_F(Story, APassedStageOpensTheNextOnceAndNewModesAfterTenAndTwelve) {
    StoryManager* story = Make(1);
    SaveFileManager::SetIntAtIndex(3, SAVECONSTS::PLAYER_SHOP_LEVEL);
    story->CurrentMoney = 45;
    story->CheckStageCondition(3);
    EXPECT_EQ(Level(), 4);
    EXPECT_FALSE(GameSettings::NewModeHintRequired);
    // The same stage played again later changes nothing.
    SaveFileManager::SetIntAtIndex(6, SAVECONSTS::PLAYER_SHOP_LEVEL);
    // Lowered first, so the check below proves that the replay does not raise it again. The money
    // is still 45, which was enough before; only the higher level makes the difference.
    GameSettings::ShopTutorialRequired = false;
    story->CheckStageCondition(3);
    EXPECT_EQ(Level(), 6);
    EXPECT_FALSE(GameSettings::ShopTutorialRequired);
    // An open prescribed wish holds the stage back.
    SaveFileManager::SetIntAtIndex(3, SAVECONSTS::PLAYER_SHOP_LEVEL);
    // Level and money are again those of the pass above, which leaves the wish as the one thing
    // that can hold the stage back.
    story->CurrentWhishes.push_back({ColorType::Red, false});
    story->CheckStageCondition(3);
    EXPECT_EQ(Level(), 3);
    story->CurrentWhishes.clear();

    struct Case {
        int stage;
        GameSettings::Platform platform;
        bool hint;
    };
    using P = GameSettings::Platform;
    // Stage 10 raises the hint on Windows but not on Mobile, stage 12 on both, and stage 11 on
    // Windows not at all.
    for (Case c :
         {Case{10, P::Windows, true}, Case{10, P::Mobile, false}, Case{12, P::Windows, true},
          Case{12, P::Mobile, true}, Case{11, P::Windows, false}}) {
        SCOPED_TRACE(c.stage);
        GameSettings::CurrentPlatform = c.platform;
        GameSettings::NewModeHintRequired = false;
        SaveFileManager::SetIntAtIndex(c.stage, SAVECONSTS::PLAYER_SHOP_LEVEL);
        // Enough for each stage in the list, so only the hint differs between the cases.
        story->CurrentMoney = 10000;
        story->CheckStageCondition(c.stage);
        EXPECT_EQ(GameSettings::NewModeHintRequired, c.hint);
        EXPECT_EQ(Level(), c.stage + 1);
    }
}

TEST_F(Story, ProgressShowsTheMoneyUpToTheGoalAndTurnsYellowThere) {
    auto* canvas = RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<Canvas>();
    auto* label = RectTransform::Create("Progress", canvas)->gameObject()->AddComponent<Text>();
    const Color white = label->color;
    auto* bar = RectTransform::Create("Bar", canvas)->gameObject()->AddComponent<Slider>();
    auto* round = GameObject::Create("Round")->AddComponent<GamePlayManager>();
    round->set_enabled(false);  // only its money is read here
    StoryManager* story = Make(1);
    story->gameplayman = round;
    story->CurrentProgressTexts.push_back(label);
    story->CurrentProgressSlider = bar;
    StoryManager::CurrentStage = 1;
    e.Frame(1.0 / 60.0);

    round->Money = 12;
    e.Frame(1.0 / 60.0);
    EXPECT_EQ(label->text, "12/20");
    // 12 of 20 fills 0.6 of the bar.
    EXPECT_FLOAT_EQ(bar->value(), 0.6f);
    EXPECT_EQ(label->color, white);

    // Above the goal, text and bar both stop at 20 of 20.
    round->Money = 30;
    e.Frame(1.0 / 60.0);
    EXPECT_EQ(label->text, "20/20");
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    EXPECT_EQ(label->color, Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));

    // Two players at stage 5 aim for 125.
    Destroy(story->gameObject());
    story = Make(2);
    story->gameplayman = round;
    story->CurrentProgressTexts.push_back(label);
    StoryManager::CurrentStage = 5;
    e.Frame(1.0 / 60.0);
    EXPECT_EQ(label->text, "30/125");

    // No stage: the display is left alone.
    StoryManager::CurrentStage = 0;
    // Changed so that an update would be visible: a refreshed label could no longer read 30.
    round->Money = 99;
    e.Frame(1.0 / 60.0);
    EXPECT_EQ(label->text, "30/125");
}

TEST_F(Story, StagesOutsideTheTablesAreClampedAndLogged) {
    EXPECT_EQ(StoryManager::ClampStage(7), 7);
    // Has to come before the calls below, since the log keeps collecting and they do add warnings.
    EXPECT_FALSE(log.Has(LogType::Warning, "outside"));
    EXPECT_EQ(StoryManager::ClampStage(99), 13);
    EXPECT_EQ(StoryManager::ClampStage(-2), 0);
    EXPECT_EQ(log.Count("is outside 0 to 13"), 2);
    EXPECT_EQ(StoryManager::StageTime(1), 180);
    EXPECT_EQ(StoryManager::StageTime(12), 1500);
    EXPECT_EQ(StoryManager::StageTime(13), -1);  // past the story a day has no length
    EXPECT_EQ(StoryManager::StageTime(0), -1);
    SaveFileManager::SetIntAtIndex(250, SAVECONSTS::PLAYER_SHOP_LEVEL);
    EXPECT_EQ(StoryManager::StageFromRecord(), 13);
}
