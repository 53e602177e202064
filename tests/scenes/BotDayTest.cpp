#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/RunShell.h"
#include "tests/support/TempDir.h"

// Whole shop days played by bots from the command line, headless and seeded. The days run side
// by side (each is a program of its own) to keep the suite short.
namespace {

struct DayRun {
    int code = -1;
    std::string out;
    std::string result;  // the "Day result: ..." line, empty when none was printed
};

// Runs the game once for each argument list, all at the same time.
std::vector<DayRun> RunDays(const std::vector<std::string>& argLists, const TempDir& dir) {
    std::string script;
    for (size_t i = 0; i < argLists.size(); ++i) {
        const std::string log = dir.path() + "/run" + std::to_string(i);
        script += "(ASAN_OPTIONS=detect_leaks=0 '" + std::string(FM_BINARY) + "' " + argLists[i] +
                  " --data-dir '" + log + ".data' > '" + log + ".out' 2>&1; echo $? > '" + log +
                  ".code') & ";
    }
    script += "wait";
    RunShell(script);
    std::vector<DayRun> runs(argLists.size());
    for (size_t i = 0; i < argLists.size(); ++i) {
        const std::string log = dir.path() + "/run" + std::to_string(i);
        std::ifstream out(log + ".out");
        std::string line;
        while (std::getline(out, line)) {
            runs[i].out += line + "\n";
            if (line.rfind("Day result:", 0) == 0) runs[i].result = line;
        }
        std::ifstream code(log + ".code");
        code >> runs[i].code;
    }
    return runs;
}

int Field(const std::string& line, const std::string& name) {
    const size_t at = line.find(" " + name + "=");
    return at == std::string::npos ? -1 : std::stoi(line.substr(at + name.size() + 2));
}

// The committed bot days (tests/replays/bots-*.txt): each replay's options and the result line it
// was recorded with; tests/replays/record records them anew after a change of the game's rules.
struct CommittedDay {
    std::string file;
    std::string args;
    std::string result;
};

std::vector<CommittedDay> CommittedDays() {
    std::vector<CommittedDay> days;
    for (const auto& entry : std::filesystem::directory_iterator(FM_SOURCE_DIR "/tests/replays")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("bots-", 0) != 0 || entry.path().extension() != ".txt") continue;
        CommittedDay day{entry.path().string(), "", ""};
        std::ifstream in(day.file);
        std::string line, options;
        while (std::getline(in, line)) {
            if (line.rfind("# options: ", 0) == 0) options = line.substr(11);
            if (line.rfind("# result: ", 0) == 0) day.result = line.substr(10);
        }
        day.args = "--headless --scene 1 " + options + " --replay '" + day.file + "'";
        days.push_back(day);
    }
    std::sort(days.begin(), days.end(),
              [](const CommittedDay& a, const CommittedDay& b) { return a.file < b.file; });
    return days;
}

}  // namespace

// A solo bot earns the first stage's goal and two bots the second co-operative stage's, from
// customers' payments; two bots play a versus day to a winner; a bot day, recorded, replays without
// bots to the same result line; and the committed bot days replay to the result lines they were
// recorded with. (All in one test so that the days run side by side.)
TEST(BotDay, BotsPassTheirStagesAndRecordedBotDaysReplayToTheirResults) {
    TempDir dir("bot-days");
    const std::string solo = "--headless --scene 1 --stage 1 --players 1 --mode 0 --seed 3";
    const std::string coop = "--headless --scene 1 --stage 2 --players 2 --mode 1 --seed 3";
    const std::string recording = dir.path() + "/solo.txt";
    const std::vector<CommittedDay> committed = CommittedDays();
    ASSERT_FALSE(committed.empty());
    const std::string versus = "--headless --scene 1 --players 2 --mode 2 --seed 2";
    std::vector<std::string> args = {solo + " --autoplay --record '" + recording + "'",
                                     coop + " --autoplay", versus + " --autoplay"};
    const size_t firstCommitted = args.size();
    for (const CommittedDay& day : committed) args.push_back(day.args);
    const auto days = RunDays(args, dir);
    ASSERT_EQ(days.size(), args.size());

    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(days[i].code, 0) << days[i].out;
        EXPECT_NE(days[i].result.find(" goal=met"), std::string::npos) << days[i].result;
        EXPECT_NE(days[i].out.find("Bot 1: serve a customer"), std::string::npos);
    }
    EXPECT_NE(days[0].result.find("mode=0 stage=1 players=1 "), std::string::npos);
    EXPECT_GE(Field(days[0].result, "money"), 20);
    EXPECT_GE(Field(days[0].result, "served"), 2);
    EXPECT_NE(days[1].result.find("mode=1 stage=2 players=2 "), std::string::npos);
    EXPECT_GE(Field(days[1].result, "money"), 40);
    EXPECT_NE(days[1].out.find("Bot 2: serve a customer"), std::string::npos);
    // A versus day has no clock: it ends when one side has filled its mood meter.
    EXPECT_EQ(days[2].code, 0) << days[2].out;
    EXPECT_NE(days[2].result.find("mode=2 "), std::string::npos) << days[2].result;
    EXPECT_TRUE(days[2].result.ends_with(" winner=left") ||
                days[2].result.ends_with(" winner=right"))
        << days[2].result;
    EXPECT_NE(days[2].out.find("Bot 2: serve a customer"), std::string::npos);
    for (size_t i = 0; i < committed.size(); ++i) {
        const DayRun& replay = days[firstCommitted + i];
        EXPECT_FALSE(committed[i].result.empty()) << committed[i].file;
        EXPECT_EQ(replay.code, 0) << replay.out;
        EXPECT_EQ(replay.result, committed[i].result) << committed[i].file;
    }

    const auto replay = RunDays({solo + " --replay '" + recording + "'"}, dir);
    EXPECT_EQ(replay[0].code, 0) << replay[0].out;
    EXPECT_EQ(replay[0].out.find("Bots play the day"), std::string::npos);
    EXPECT_EQ(replay[0].result, days[0].result);
}
