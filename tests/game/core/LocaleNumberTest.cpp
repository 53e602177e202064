/*
 * Pins down which texts LocaleNumber reads as a number and which give an empty optional, with
 * either comma or point as the decimal separator.
 */
#include <gtest/gtest.h>

#include "game/core/LocaleNumber.h"

TEST(LocaleNumber, OneSignAtMostAndDecimalsInEitherSeparator) {
    EXPECT_EQ(LocaleNumber::ParseInt("+5"), 5);
    EXPECT_EQ(LocaleNumber::ParseInt(" -5 "), -5);
    // The last text is one more than the largest 32-bit int: overflow is refused, not wrapped.
    for (const char* text : {"+-1", "-+1", "++1", "--1", "+", "-", "1-", "2147483648"}) {
        EXPECT_FALSE(LocaleNumber::ParseInt(text).has_value()) << text;
    }
    EXPECT_EQ(LocaleNumber::ParseFloat("0,9"), 0.9f);
    EXPECT_EQ(LocaleNumber::ParseFloat(",5"), 0.5f);
    EXPECT_EQ(LocaleNumber::ParseFloat("-.5"), -0.5f);
    EXPECT_EQ(LocaleNumber::ParseFloat("5,"), 5.0f);
    EXPECT_EQ(LocaleNumber::ParseFloat("+1e-50"), 0.0f);  // too small for a float: zero
    for (const char* text : {"+-1", "NaN", "inf", "Infinity", "1e50", ",", "1,5,0", "1e"}) {
        EXPECT_FALSE(LocaleNumber::ParseFloat(text).has_value()) << text;
    }
}
