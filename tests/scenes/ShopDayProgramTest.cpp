#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "tests/support/RunShell.h"

namespace {

std::string RunGame(const std::string& args) {
    ShellResult r =
        RunShell("ASAN_OPTIONS=detect_leaks=0 " + std::string(FM_BINARY) + " " + args + " 2>&1");
    EXPECT_EQ(r.code, 0) << r.out;
    return r.out;
}

}  // namespace

// The recorded first-stage day plays headless from the command line to its results: the
// introduction is confirmed, the three minutes run out and the day's report line is printed.
TEST(ShopDayProgram, AHeadlessFirstStageDayEndsWithItsReportLine) {
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("shop-day-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string data = " --data-dir " + dir.string();
    RunGame("save set PRESET_MODE 0" + data);
    RunGame("save set PLAYER_MONEY 120" + data);
    const std::string out = RunGame("--headless --scene 1 --stage 1" + data + " --replay " +
                                    FM_SOURCE_DIR "/tests/replays/stage1-solo-day.txt");
    EXPECT_NE(out.find("Game Time: 180"), std::string::npos) << out;
    EXPECT_NE(out.find("\nDay result: mode=0 stage=1 players=1 money=0 served=0 mood=0.00 "
                       "goal=missed\n"),
              std::string::npos)
        << out;
    // The day was saved: the money is unchanged, and so is the story.
    EXPECT_EQ(RunGame("save get PLAYER_MONEY" + data), "120\n");
    EXPECT_EQ(RunGame("save get PLAYER_SHOP_LEVEL" + data), "1\n");
    std::filesystem::remove_all(dir);
}
