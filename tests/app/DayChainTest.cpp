#include <gtest/gtest.h>

#include <string>

#include "app/DayChain.h"
#include "engine/platform/LaunchOptions.h"
#include "game/bots/BotCrew.h"
#include "tests/scenes/ShopDayFixture.h"

// Two bot days chained in one run (--days 2): the first day's end is saved and logged with the
// memory figures and loads the next day in the same engine; only the last one ends the run.
TEST_F(ShopDay, ChainedDaysFollowOneAnotherAndOnlyTheLastEndsTheRun) {
    engine::LaunchOptions launch;
    launch.scene = kShopScene;
    launch.headless = true;
    launch.autoplay = true;
    engine::LaunchOptions::Set(e, launch);
    GameSettings::EnableTutorials = false;
    GameSettings::EnableSoftTutorials = false;
    Choose(0, 2);
    ChainDays(e, 2);
    Load();
    ASSERT_NE(engine::FindObjectOfType<BotCrew>(), nullptr);
    EXPECT_FALSE(engine::FindObjectOfType<BotCrew>()->QuitWhenDone);

    const int savesBefore = log.Count("SaveGame()");
    round->ForceEndGame();
    for (int i = 0; i < 600 && log.Count("Day 1 of 2 played: ") == 0; ++i) Frames(1);
    ASSERT_EQ(log.Count("Day 1 of 2 played: "), 1);
    const std::string line = log.With("Day 1 of 2 played: ").front();
    EXPECT_EQ(line.find("resident memory 0 KiB"), std::string::npos) << line;
    EXPECT_NE(line.find(" objects"), std::string::npos) << line;
    EXPECT_EQ(log.Count("Day result: mode=0 stage=2"), 1);
    EXPECT_GT(log.Count("SaveGame()"), savesBefore) << "the day was saved";

    Frames(2);  // the next day loads at the end of the frame
    round = engine::FindObjectOfType<GamePlayManager>();
    ASSERT_NE(round, nullptr);
    EXPECT_FALSE(round->DayEnded());
    // The next day is at the stage the story has reached, not the one asked for the first day.
    EXPECT_EQ(log.Count("Shop day at stage 1"), 1);
    BotCrew* crew = engine::FindObjectOfType<BotCrew>();
    ASSERT_NE(crew, nullptr);
    EXPECT_TRUE(crew->QuitWhenDone);
    EXPECT_FALSE(e.quitRequested());

    round->ForceEndGame();
    for (int i = 0; i < 600 && !e.quitRequested(); ++i) Frames(1);
    EXPECT_TRUE(e.quitRequested());
    EXPECT_EQ(log.Count("Day 2 of 2 played: "), 1);
    EXPECT_EQ(log.Count("Day result: "), 2);
}
