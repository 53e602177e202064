/*
 * Checks the command line at two levels. The first tests call ParseProgramOptions directly with
 * lists of words and compare the parsed fields or the exact error text. The later ones start the
 * real program and look at its exit code, its printed output and the dump it writes. A wrong
 * command line or an unknown scene ends with 2, and a dump that can't be written with 1. The
 * replay test first writes its own input recording, then runs it twice and compares the dumps byte
 * for byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/ProgramOptions.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

TEST(ProgramOptions, ParsesTheCommandLine) {
    auto r = ParseProgramOptions({"--headless", "--frames", "300", "--seed", "7", "--data-dir",
                                  "/tmp/x", "--scene", "MainMenu", "-DemoMode", "xdebugmodex"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 300);
    EXPECT_EQ(*r.options.seed, 7u);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.scene, "MainMenu");
    // Both -DemoMode and xdebugmodex are kept as run flags. The second shows that the flag word
    // may sit inside a longer word without a dash, where another bare word would be an error.
    EXPECT_EQ(r.options.runFlagArgs.size(), 2u);

    auto sub = ParseProgramOptions({"prefs", "set", "Volume", "-3", "--data-dir", "d"});
    ASSERT_TRUE(sub.ok) << sub.error;
    // Here -3 is a value of the subcommand and not an option, while --data-dir and its folder are
    // taken out of the command words.
    EXPECT_EQ(sub.options.command, (std::vector<std::string>{"prefs", "set", "Volume", "-3"}));
    EXPECT_EQ(sub.options.dataDir, "d");

    auto day =
        ParseProgramOptions({"--stage", "12", "--players", "4", "--mode", "Versus", "--autoplay",
                             "--dump", "state.jsonl", "--date", "2026-12-24T18:30"});
    ASSERT_TRUE(day.ok) << day.error;
    EXPECT_EQ(day.options.stage, 12);
    EXPECT_EQ(day.options.players, 4);
    // The mode is given by name in mixed case and stored as its number, 2 for versus.
    EXPECT_EQ(day.options.mode, 2);
    EXPECT_TRUE(day.options.autoplay);
    EXPECT_EQ(day.options.dump, "state.jsonl");
    EXPECT_EQ(day.options.date, "2026-12-24T18:30");
    // A leading dash doesn't turn -1 into an option here, since it's a valid mode number.
    EXPECT_EQ(ParseProgramOptions({"--mode", "-1"}).options.mode, -1);
    auto kind = ParseProgramOptions(
        {"--store", "ps4_siee", "--device-platform", "NintendoSwitch", "--company", "Kel Varo"});
    ASSERT_TRUE(kind.ok) << kind.error;
    // The lower-case name is accepted although the error text lists it in capitals, and it's kept
    // as typed.
    EXPECT_EQ(kind.options.store, "ps4_siee");
    EXPECT_EQ(kind.options.devicePlatform, "NintendoSwitch");
    EXPECT_EQ(kind.options.company, "Kel Varo");
    // The stage stays unset when it isn't asked for, so no stage can be told apart from any
    // number. The days have a plain default of 1.
    EXPECT_FALSE(ParseProgramOptions({}).options.stage);
    EXPECT_EQ(ParseProgramOptions({}).options.days, 1);
    EXPECT_EQ(ParseProgramOptions({"--headless", "--autoplay", "--days", "40"}).options.days, 40);

    // After the subcommand, words that look like options or run flags are its values.
    auto words = ParseProgramOptions({"prefs", "set", "Note", "debugmode on", "--headless"});
    ASSERT_TRUE(words.ok) << words.error;
    // The five words include --headless: behind the subcommand it's one more value, unlike
    // --data-dir above.
    EXPECT_EQ(words.options.command.size(), 5u);
    EXPECT_TRUE(words.options.runFlagArgs.empty());
}

TEST(ProgramOptions, RejectsBadInputWithOneLine) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The cases cover limits as well as spelling. 9999999999 is above the largest 32-bit seed, 14
    // is one past the last accepted stage, and 30 February has the right form but is no date. The
    // last case is valid word by word and fails only because --autoplay is missing beside --days.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "--frames needs a number of frames"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames, not 'ten'"},
        {{"--frames", "-1"}, "--frames needs a whole number of frames, not '-1'"},
        {{"--seed", "9999999999"},
         "--seed needs a whole number from 0 to 4294967295, not '9999999999'"},
        {{"--scene"}, "--scene needs a value"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--stage", "0"}, "--stage needs a stage from 1 to 12 (13: past the story), not '0'"},
        {{"--stage", "14"}, "--stage needs a stage from 1 to 12 (13: past the story), not '14'"},
        {{"--stage", "x"}, "--stage needs a whole number, not 'x'"},
        {{"--stage"}, "--stage needs a stage number"},
        {{"--players", "5"}, "--players needs a number of players from 1 to 4, not '5'"},
        {{"--players", "two"}, "--players needs a number of players from 1 to 4, not 'two'"},
        {{"--mode", "battle"},
         "--mode needs a mode: story, coop, versus, endless or a number from -1 to 3, not "
         "'battle'"},
        {{"--mode", "4"},
         "--mode needs a mode: story, coop, versus, endless or a number from -1 to 3, not '4'"},
        {{"--dump"}, "--dump needs a file"},
        {{"--date", "2026-02-30"},
         "--date: '2026-02-30' is not a date like 2026-12-24 or 2026-12-24T18:30"},
        {{"--headless", "--screenshot", "a.png"}, "--screenshot needs a window (drop --headless)"},
        {{"--store", "GAMESTORE"},
         "--store needs one of UNKNOWN, STEAM, VIVEPORT, OCULUS, PS4_SIEE, PS4_SIEA, WIN10, "
         "QUEST, SWITCH, XBOXONE, not 'GAMESTORE'"},
        {{"--device-platform"},
         "--device-platform needs one of Windows, PlayStation4, PlayStation5, XBoxOne, SeriesX, "
         "NintendoSwitch, Mobile"},
        {{"--company"}, "--company needs a name"},
        {{"--days", "0"}, "--days needs a number of days from 1 up, not '0'"},
        {{"--days"}, "--days needs a number of days from 1 up, not ''"},
        {{"--headless", "--days", "3"},
         "--days needs --headless and --autoplay (bots play the days)"},
    };
    // The failure message names the first word, so a case needs at least one. An empty list would
    // also be valid input, as the test above shows.
    for (const Case& c : cases) {
        auto r = ParseProgramOptions(c.args);
        EXPECT_FALSE(r.ok) << c.args.front();
        EXPECT_EQ(r.error, c.error);
    }
}

namespace {
// Runs the real program and returns its exit code, with stdout and stderr in `out`.
int RunBinary(const std::string& args, std::string& out) {
    ShellResult r = RunFizzmarket(args);
    // The output is appended, so a caller has to clear the string between runs. Otherwise text
    // from an earlier run could satisfy a later search.
    out += r.out;
    return r.code;
}
}  // namespace

TEST(Program, HeadlessRunPrintsFrameStatisticsAndErrorsExitTwo) {
    std::string out;
    EXPECT_EQ(RunBinary("--headless --frames 300 --seed 1", out), 0) << out;
    EXPECT_NE(out.find("Frame statistics: frames=300"), std::string::npos) << out;

    out.clear();
    EXPECT_EQ(RunBinary("--frames x", out), 2);
    EXPECT_NE(out.find("fizzmarket: --frames needs a whole number"), std::string::npos) << out;
    out.clear();
    // The words themselves are well formed here. The scene name is what fails, and it ends with
    // the same code 2 as a parse error.
    EXPECT_EQ(RunBinary("--headless --scene NoSuchScene", out), 2);
    EXPECT_NE(out.find("unknown scene 'NoSuchScene'"), std::string::npos) << out;
    out.clear();
    EXPECT_EQ(RunBinary("--help", out), 0);
    for (const char* option :
         {"--stage N", "--players N", "--mode M", "--autoplay", "--dump FILE", "--date",
          "--store NAME", "--device-platform NAME", "--company NAME"}) {
        EXPECT_NE(out.find(option), std::string::npos) << option;
    }
}

TEST(Program, TwoReplaysOfOneRecordingDumpTheSameBytes) {
    TempDir scratch("program");
    const std::string dir = scratch.path() + "/";
    const std::string rec = dir + "dump_run.txt", first = dir + "dump_1.jsonl",
                      second = dir + "dump_2.jsonl";
    {
        // The inner block closes the stream, so the recording is complete on disk before the
        // program opens it.
        std::ofstream f(rec);
        // D is held from 4 to 40 and Space from 45 to 46, and the recording ends at 90. No
        // --frames is passed below, so that end is what stops the run.
        f << "fizzmarket-input 1\nseed 31\nscene EngineDemo\n"
             "4 key D down\n40 key D up\n45 key Space down\n46 key Space up\nend 90\n";
    }
    std::string out;
    const std::string run =
        "--headless --scene EngineDemo --stage 3 --players 2 --mode coop --autoplay --replay " +
        rec;
    ASSERT_EQ(RunBinary(run + " --dump " + first, out), 0) << out;
    EXPECT_NE(out.find("Start options: stage 3, players 2, mode 1, autoplay"), std::string::npos)
        << out;
    // The second run also gets a date, so equal dumps show that the date leaves no trace in them.
    ASSERT_EQ(RunBinary(run + " --dump " + second + " --date 2026-12-24", out), 0) << out;
    std::stringstream a, b;
    // The temporary stream lives until the end of the statement, which is long enough for its
    // buffer to be copied.
    a << std::ifstream(first).rdbuf();
    b << std::ifstream(second).rdbuf();
    const std::string dump = a.str();
    EXPECT_EQ(dump, b.str());
    // Searching backwards from position 0 can match only at the very start, so this tests how the
    // dump begins.
    EXPECT_EQ(dump.rfind("{\"path\":", 0), 0u) << dump;
    EXPECT_NE(dump.find("\"components\":[\"engine::Transform\""), std::string::npos);
    // Two empty dumps would be equal too. Asking for more than three lines makes the comparison
    // above mean something.
    EXPECT_GT(std::count(dump.begin(), dump.end(), '\n'), 3);

    out.clear();
    // The command line is right and only the folder is missing, hence exit code 1 and not 2.
    EXPECT_EQ(RunBinary("--headless --frames 2 --dump " + dir + "no_such_dir/d.jsonl", out), 1);
    EXPECT_NE(out.find("fizzmarket: can't write the dump"), std::string::npos) << out;
}
