#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/ProgramOptions.h"
#include "tests/support/RunShell.h"

TEST(ProgramOptions, ParsesTheCommandLine) {
    auto r = ParseProgramOptions({"--headless", "--frames", "300", "--seed", "7", "--data-dir",
                                  "/tmp/x", "--scene", "MainMenu", "-DemoMode", "xdebugmodex"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 300);
    EXPECT_EQ(*r.options.seed, 7u);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.scene, "MainMenu");
    EXPECT_EQ(r.options.runFlagArgs.size(), 2u);

    auto sub = ParseProgramOptions({"prefs", "set", "Volume", "-3", "--data-dir", "d"});
    ASSERT_TRUE(sub.ok) << sub.error;
    EXPECT_EQ(sub.options.command, (std::vector<std::string>{"prefs", "set", "Volume", "-3"}));
    EXPECT_EQ(sub.options.dataDir, "d");

    // After the subcommand, words that look like options or run flags are its values.
    auto words = ParseProgramOptions({"prefs", "set", "Note", "debugmode on", "--headless"});
    ASSERT_TRUE(words.ok) << words.error;
    EXPECT_EQ(words.options.command.size(), 5u);
    EXPECT_TRUE(words.options.runFlagArgs.empty());
}

TEST(ProgramOptions, RejectsBadInputWithOneLine) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "--frames needs a number of frames"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames, not 'ten'"},
        {{"--frames", "-1"}, "--frames needs a whole number of frames, not '-1'"},
        {{"--seed", "9999999999"}, "--seed needs a whole number from 0 to 4294967295, not '9999999999'"},
        {{"--scene"}, "--scene needs a value"},
        {{"stray"}, "unexpected argument 'stray'"},
    };
    for (const Case& c : cases) {
        auto r = ParseProgramOptions(c.args);
        EXPECT_FALSE(r.ok) << c.args.front();
        EXPECT_EQ(r.error, c.error);
    }
}

namespace {
// Runs the real program and returns its exit code, with stdout and stderr in `out`.
int RunBinary(const std::string& args, std::string& out) {
    ShellResult r = RunShell(std::string(FM_BINARY) + " " + args + " 2>&1");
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
    EXPECT_EQ(RunBinary("--headless --scene NoSuchScene", out), 2);
    EXPECT_NE(out.find("unknown scene 'NoSuchScene'"), std::string::npos) << out;
}
