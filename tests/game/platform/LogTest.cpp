/*
 * Pins down the exact text of log lines: level, arrow, caller, object name, message and the time
 * in front. LogCapture collects the lines and WithoutTime removes the changing time so the rest
 * can be compared whole; the time's shape and its conversion are checked on their own. Debug lines
 * depend on a static flag in BuildParameters, so SetUp forces its set-up first and then empties
 * the capture.
 */
#include "game/platform/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/platform/CommandLine.h"
#include "game/platform/BuildParameters.h"
#include "game/platform/achievements/AchievementManager.h"
#include "tests/support/LogCapture.h"

using Tarnwick::Platform::BuildParameters;
using Tarnwick::Platform::Log;


namespace logtest {
// Lives in a named namespace because its qualified name is part of the expected line, as
// logtest.PlainThing.
struct PlainThing {
    int x = 0;
};
}  // namespace logtest

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::CommandLine::Set({"fizzmarket"});
        BuildParameters::Reset();
        BuildParameters::DebugMode();  // its own start-up lines are not this test's business
        log.Clear();
    }
    void TearDown() override { BuildParameters::Reset(); }
    LogCapture log;
};

// Runs a block with TZ set, then restores it.
template <class F>
void WithTimeZone(const char* tz, F f) {
    const char* old = std::getenv("TZ");
    // The value is copied because setenv may invalidate the pointer from getenv. An empty optional
    // stands for a variable that was not set, which is removed again afterwards instead of being
    // left as an empty string.
    std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("TZ", tz, 1);
    // Makes the C library take over the new TZ; the call at the end does the same for the restored
    // one.
    tzset();
    f();
    if (saved)
        setenv("TZ", saved->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// "2024-05-17T14:03:09.1234567+02:00 " at the start of a line: 9 for a digit, others as they are.
bool StartsWithTimestamp(const std::string& line) {
    const std::string shape = "9999-99-99T99:99:99.9999999+99:99 ";
    // Keeps line[i] in range below. A longer line is fine, since the message follows the time.
    if (line.size() < shape.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i) {
        const char c = line[i];
        // In the shape '9' accepts a digit and '+' either sign, so zones west of UTC pass too;
        // other characters must match exactly.
        const bool ok = shape[i] == '9'   ? (c >= '0' && c <= '9')
                        : shape[i] == '+' ? (c == '+' || c == '-')
                                          : c == shape[i];
        if (!ok) return false;
    }
    return true;
}

}  // namespace

TEST_F(LogTest, LineFormatForEachKindOfCaller) {
    engine::Engine e;
    auto* obj = engine::GameObject::Create("Managers");
    auto* manager = obj->AddComponent<Tarnwick::Platform::Achievements::AchievementManager>();
    logtest::PlainThing thing;
    Tarnwick::Platform::Achievements::AchievementManager loose;  // on no object

    // A string caller is printed as given, an object by its qualified type with dots, whether
    // passed by pointer or reference. The quotes hold the game object's name for a component,
    // UNKNOWN for a component on no object, and nothing for other callers.
    Log::InfoEnter(manager, "LoadScene(3, fade=True)");
    Log::InfoEvent(*manager, "Unlocked");
    Log::InfoExit("PS4TrophyApi", "Init()");
    Log::InfoEvent(std::string("BuildSettings"), "x");
    Log::InfoEvent(thing, "y");
    Log::InfoEvent(loose, "z");

    ASSERT_EQ(log.lines.size(), 6u);
    for (const auto& [type, line] : log.lines) {
        EXPECT_TRUE(StartsWithTimestamp(line)) << line;
        EXPECT_EQ(type, engine::LogType::Log);
    }
    EXPECT_EQ(log.WithoutTime(),
              (std::vector<std::string>{
                  "INFO -> [Tarnwick.Platform.Achievements.AchievementManager]'Managers' "
                  "LoadScene(3, fade=True)",
                  "INFO -- [Tarnwick.Platform.Achievements.AchievementManager]'Managers' Unlocked",
                  "INFO <- [PS4TrophyApi]'' Init()",
                  "INFO -- [BuildSettings]'' x",
                  "INFO -- [logtest.PlainThing]'' y",
                  "INFO -- [Tarnwick.Platform.Achievements.AchievementManager]'UNKNOWN' z",
              }));
}

TEST_F(LogTest, DebugLinesOnlyInDebugMode) {
    // With the flag off the three debug calls leave nothing, while the info call still gets
    // through.
    BuildParameters::DebugMode() = false;
    Log::DebugEnter("SaveFileManager", "SaveGame()");
    Log::DebugExit("SaveFileManager", "SaveGame()");
    Log::DebugEvent("SaveFileManager", "x");
    Log::InfoEnter("SaveFileManager", "SaveGame()");
    EXPECT_EQ(log.WithoutTime(),
              (std::vector<std::string>{"INFO -> [SaveFileManager]'' SaveGame()"}));

    // The capture keeps adding up, so the info line must go before the next comparison.
    log.Clear();
    BuildParameters::DebugMode() = true;
    Log::DebugEnter("SaveFileManager", "SaveGame()");
    Log::DebugExit("SaveFileManager", "SaveGame()");
    Log::DebugEvent("SaveFileManager", "x");
    EXPECT_EQ(log.WithoutTime(),
              (std::vector<std::string>{"DEBUG -> [SaveFileManager]'' SaveGame()",
                                        "DEBUG <- [SaveFileManager]'' SaveGame()",
                                        "DEBUG -- [SaveFileManager]'' x"}));
}

TEST_F(LogTest, WarningsAndErrorsUseTheirChannelsAndErrorsCarryAStackTrace) {
    Log::Warn("Audio", "no clip");
    Log::Error("Audio", "broken");
    // An ASSERT, because the lines are indexed right after it.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].type, engine::LogType::Warning);
    EXPECT_EQ(log.WithoutTime()[0], "WARN -- [Audio]'' no clip");
    EXPECT_EQ(log.lines[1].type, engine::LogType::Error);
    const std::string err = log.WithoutTime()[1];
    // The trace starts on a new line straight after the message, with "  at " before the frame.
    ASSERT_EQ(err.rfind("ERROR -- [Audio]'' broken\n  at ", 0), 0u) << err;
    // Several frames, one a line.
    EXPECT_GE(std::count(err.begin(), err.end(), '\n'), 3);
}

TEST(LogTime, RoundTripFormWithTheLocalOffset) {
    using namespace std::chrono;
    // 2024-05-17 12:03:09.1234567 UTC
    const system_clock::time_point t =
        system_clock::time_point(seconds(1715947389)) + nanoseconds(123456700);
    // In TZ the sign is reversed: "-02:00" lies east of UTC, so 12:03 becomes 14:03 and prints
    // +02:00. "+05:30" lies west, which gives 06:33 and -05:30.
    WithTimeZone("XYZ-02:00",
                 [&] { EXPECT_EQ(Log::RoundTripTime(t), "2024-05-17T14:03:09.1234567+02:00"); });
    WithTimeZone("XYZ+05:30",
                 [&] { EXPECT_EQ(Log::RoundTripTime(t), "2024-05-17T06:33:09.1234567-05:30"); });
    WithTimeZone("UTC0", [&] {
        // Seven decimals are steps of 100 ns, and the rest is cut off, not rounded: 123456799 ns
        // still prints 1234567. UTC is written as +00:00.
        EXPECT_EQ(Log::RoundTripTime(t + nanoseconds(99)), "2024-05-17T12:03:09.1234567+00:00");
    });
}
