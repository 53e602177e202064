#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/RunShell.h"
#include "tests/support/TempDir.h"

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
    TempDir dir("shop-day");
    const std::string data = " --data-dir " + dir.path();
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
}

// --players, --mode and --stage start the asked day without the menus; the dump carries the
// round manager's day state.
TEST(ShopDayProgram, StartOptionsChooseTheDayAndTheDumpShowsIt) {
    TempDir dir("shop-options");
    const std::string data = " --data-dir " + dir.path();
    const std::string dump = dir / "dump.jsonl";
    const std::string out = RunGame(
        "--headless --scene 1 --players 2 --mode coop --stage 3 "
        "--frames 130" +
        data + " --dump " + dump);
    EXPECT_NE(out.find("Gamemode: 1"), std::string::npos) << out;
    EXPECT_NE(out.find("Game Time: 300"), std::string::npos) << out;
    std::ifstream in(dump);
    std::string line, round;
    while (std::getline(in, line)) {
        if (line.find("\"GamePlayManager\"") != std::string::npos) round = line;
    }
    EXPECT_NE(round.find("\"mode\":1"), std::string::npos) << round;
    EXPECT_NE(round.find("\"stage\":3"), std::string::npos) << round;
    EXPECT_NE(round.find("\"timeLeft\":298"), std::string::npos) << round;
    EXPECT_NE(round.find("\"dayEnded\":false"), std::string::npos) << round;
}
