/*
 * Checks that a clock fixed to a local date belongs to one engine, runs on with that engine's
 * frames and can be released again. Badly formed dates must be refused with a message and leave
 * the clock as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/LocalClock.h"
#include "tests/support/EnvGuard.h"

using namespace engine;

TEST(LocalClock, AFixedClockGivesTheMonthAndRunsWithTheEngine) {
    // The zones lie 14 hours ahead of UTC and 11 behind, so a mix-up of local time and UTC would
    // show as a wrong day or month.
    for (const char* tz : {"UTC0", "<+14>-14", "<-11>11"}) {
        EnvGuard env;
        env.Set("TZ", tz);
        Engine e;
        std::string error;
        // The first moment of a month and the last: local time, whatever the zone.
        ASSERT_TRUE(LocalClock::Fix(e, "2026-12-01", error)) << error;
        EXPECT_EQ(LocalClock::Now().month, 12) << tz;
        EXPECT_EQ(LocalClock::Now().ToRoundTripString().substr(0, 19), "2026-12-01T00:00:00") << tz;
        ASSERT_TRUE(LocalClock::Fix(e, "2027-01-31T23:59:58", error)) << error;
        EXPECT_EQ(LocalClock::Now().month, 1) << tz;
        // 180 frames of 1/60 second take 23:59:58 on 31 January to 00:00:01 on 1 February.
        for (int i = 0; i < 180; ++i) e.Frame(1.0 / 60.0);  // three seconds later: February
        LocalDateTime d = LocalClock::Now();
        EXPECT_EQ(d.month, 2) << tz;
        EXPECT_EQ(d.day, 1) << tz;
        EXPECT_EQ(d.second, 1) << tz;
        {
            Engine other;  // another engine reads the real clock
            EXPECT_FALSE(LocalClock::fixed(other));
        }
        EXPECT_TRUE(LocalClock::fixed(e));
        LocalClock::Unfix(e);
        EXPECT_FALSE(LocalClock::fixed(e));
        EXPECT_GE(LocalClock::Now().year, 2024);
    }

    Engine e;
    // Among these are a month and a day that don't exist, a short year, a space for the "T", hour
    // 24, a letter for a digit and a date before 1970.
    for (const char* bad : {"", "2026-13-01", "2026-02-30", "26-12-01", "2026-12-01 10:00",
                            "2026-12-01T24:00", "2026-12-0x", "1969-12-31"}) {
        std::string error;
        EXPECT_FALSE(LocalClock::Fix(e, bad, error)) << bad;
        EXPECT_EQ(error,
                  "'" + std::string(bad) + "' is not a date like 2026-12-24 or 2026-12-24T18:30");
    }
    EXPECT_FALSE(LocalClock::fixed(e));
}
