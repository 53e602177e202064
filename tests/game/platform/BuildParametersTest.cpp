/*
 * Checks how words on the command line become the test, demo and debug flags, and which log lines
 * that writes. The settings are static and are set up on the first read after a Reset, so each
 * test sets the command line, resets, and only then reads. The accessors return references, so a
 * flag or the store can also be assigned through them.
 */
#include "game/platform/BuildParameters.h"

#include <gtest/gtest.h>

#include "engine/platform/CommandLine.h"
#include "tests/support/LogCapture.h"

using Tarnwick::Platform::BuildParameters;
using Tarnwick::Platform::TargetStorePlatform;

namespace {

class BuildParametersTest : public ::testing::Test {
protected:
    // The command line is replaced before the Reset, so whoever reads a flag next sets it up from
    // the plain line.
    void TearDown() override {
        engine::CommandLine::Set({"fizzmarket"});
        BuildParameters::Reset();
    }
    LogCapture log;
};

}  // namespace

TEST_F(BuildParametersTest, FlagsFromTheCommandLineAndTheLinesTheyLog) {
    struct Row {
        std::vector<std::string> args;
        bool test, demo, debug;
        std::vector<std::string> events;  // between the detected store and the exit line
    };
    // A word counts anywhere inside a single argument, in any case, even in the program's path. It
    // is not pieced together from several arguments, and "--demo-mode" does not match because of
    // the hyphen. DebugMode is true in every row; the word only adds its log line.
    const std::vector<Row> rows = {
        {{"fizzmarket"}, false, false, true, {}},
        {{"fizzmarket", "-DemoMode"}, false, true, true, {"Running in demo mode!"}},
        {{"fizzmarket", "--superdebugmodex"}, false, false, true, {"Running in debug mode!"}},
        {{"/opt/developertestmode/fizzmarket"},
         true,
         false,
         true,
         {"Running in developer test mode!"}},
        {{"fizzmarket", "DEBUGMODE+demomode+DeveloperTestMode"},
         true,
         true,
         true,
         {"Running in developer test mode!", "Running in demo mode!", "Running in debug mode!"}},
        {{"fizzmarket", "demo", "mode", "--demo-mode"}, false, false, true, {}},
    };
    for (const Row& r : rows) {
        engine::CommandLine::Set(r.args);
        BuildParameters::Reset();
        // Cleared before the first read, because that read writes the lines compared below.
        log.Clear();
        EXPECT_EQ(BuildParameters::TestMode(), r.test) << r.args.back();
        EXPECT_EQ(BuildParameters::DemoMode(), r.demo) << r.args.back();
        EXPECT_EQ(BuildParameters::DebugMode(), r.debug) << r.args.back();
        std::vector<std::string> expected = {
            "INFO -> [BuildSettings]'' BuildSettings()",
            "INFO -- [BuildSettings]'' Detected Store Platform:STEAM"};
        // The events come in a fixed order, test, demo, debug, even where the argument names them
        // the other way round.
        for (const std::string& e : r.events) expected.push_back("INFO -- [BuildSettings]'' " + e);
        expected.push_back("INFO <- [BuildSettings]'' BuildSettings()");
        EXPECT_EQ(log.WithoutTime(), expected) << r.args.back();
    }
}

TEST_F(BuildParametersTest, SetUpOnceOnFirstRead) {
    engine::CommandLine::Set({"fizzmarket", "demomode"});
    BuildParameters::Reset();
    // Reset alone logs nothing.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(BuildParameters::TargetStore(), TargetStorePlatform::STEAM);
    const size_t first = log.lines.size();
    // Enter line, store, demo mode and exit line.
    EXPECT_EQ(first, 4u);
    // If a later read repeated the set-up, "demomode" would turn the flag on again and the log
    // would grow.
    BuildParameters::DemoMode() = false;  // a flag changed at run time stays changed
    EXPECT_FALSE(BuildParameters::DemoMode());
    EXPECT_EQ(log.lines.size(), first);
}

TEST_F(BuildParametersTest, OnMobileNoArgumentIsLookedAt) {
    engine::CommandLine::Set({"fizzmarket", "demomode", "developertestmode"});
    // Both words would set their flags without the mobile argument; here the flags stay off and
    // their log lines are absent too.
    BuildParameters::Reset(/*mobile=*/true);
    EXPECT_FALSE(BuildParameters::DemoMode());
    EXPECT_FALSE(BuildParameters::TestMode());
    EXPECT_EQ(log.WithoutTime(),
              (std::vector<std::string>{"INFO -> [BuildSettings]'' BuildSettings()",
                                        "INFO -- [BuildSettings]'' Detected Store Platform:STEAM",
                                        "INFO <- [BuildSettings]'' BuildSettings()"}));
}

TEST_F(BuildParametersTest, PlayStationStores) {
    const std::pair<TargetStorePlatform, bool> rows[] = {
        {TargetStorePlatform::PS4_SIEA, true}, {TargetStorePlatform::PS4_SIEE, true},
        {TargetStorePlatform::WIN10, false},   {TargetStorePlatform::STEAM, false},
        {TargetStorePlatform::SWITCH, false},
    };
    for (auto [store, ps4] : rows) {
        // Assigned directly, without a command line; the Reset in TearDown drops the value again.
        BuildParameters::TargetStore() = store;
        EXPECT_EQ(BuildParameters::IsRunningOnPS4(), ps4) << static_cast<int>(store);
    }
}
