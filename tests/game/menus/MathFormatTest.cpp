/*
 * Checks two number formatters against tables of values: seconds as a minutes and seconds clock,
 * and whole numbers grouped with the locale's thousands separator.
 */
#include "game/menus/MathFormat.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/platform/Locale.h"

TEST(MathFormat, TimerMinutesAndSeconds) {
    // Minutes never turn into hours: 3600 is 60:00, and 6000 widens to 100:00. Negative time shows
    // as 00:00.
    const std::pair<int, const char*> rows[] = {
        {0, "00:00"},    {9, "00:09"},    {59, "00:59"},   {60, "01:00"},    {61, "01:01"},
        {119, "01:59"},  {120, "02:00"},  {121, "02:01"},  {600, "10:00"},   {754, "12:34"},
        {3599, "59:59"}, {3600, "60:00"}, {5999, "99:59"}, {6000, "100:00"}, {-5, "00:00"},
    };
    for (auto [seconds, text] : rows) EXPECT_EQ(MathFormat::TimerMMSS(seconds), text) << seconds;
}

TEST(MathFormat, MoneyWithTheLocalesThousandsSeparator) {
    struct Row {
        const char* locale;
        int value;
        const char* text;
    };
    // INT_MIN has no positive counterpart in an int, so negating it first would overflow.
    const Row rows[] = {
        {"en_US.UTF-8", 0, "0"},
        {"en_US.UTF-8", 999, "999"},
        {"en_US.UTF-8", 2500, "2,500"},
        {"en_US.UTF-8", -2500, "-2,500"},
        {"en_US.UTF-8", 1234567, "1,234,567"},
        {"en_US.UTF-8", INT_MIN, "-2,147,483,648"},
        {"de_DE.UTF-8", 2500, "2.500"},
        {"de_DE.UTF-8", -100000, "-100.000"},
        {"fr_FR.UTF-8", 2500, "2\u202f500"},
    };
    for (const Row& r : rows) {
        engine::Locale::SetOverride(r.locale);
        EXPECT_EQ(MathFormat::IntThousandSeparator(r.value), r.text) << r.locale << " " << r.value;
    }
    // The override is global and would otherwise reach later tests.
    engine::Locale::ClearOverride();
}
