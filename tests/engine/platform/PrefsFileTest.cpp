/*
 * Checks which texts the store's number parsers accept, and that accepted floats come out bit for
 * bit. A refused float must also leave the caller's variable as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/platform/PrefsFile.h"

using engine::PrefsFile;

namespace {

// Comparing bits tells -0 from 0 and lets a NaN equal itself, which == on floats can't do.
std::uint32_t Bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// The store writes floats as plain decimals, "inf", "-inf" and "nan:" with the bits; it reads
// those and nothing else.
TEST(PrefsFileNumbers, FloatsInTheStoresFormsOnly) {
    const std::pair<const char*, float> good[] = {
        {"0", 0.0f},
        {"-0", -0.0f},
        {"0.9", 0.9f},
        {"1e+10", 1e10f},
        {"1.5e-07", 1.5e-7f},
        {"2E3", 2000.0f},
        {"inf", INFINITY},
        {"-inf", -INFINITY},
        {"3.4028235e+38", 3.4028235e38f},
        {"1e-45", 1e-45f},
        {"1e-50", 0.0f},
        {"-1e-50", -0.0f},
        {"0.0000e99999", 0.0f},
        {"1e-99999999999999", 0.0f},
    };
    for (const auto& [text, value] : good) {
        float out = 12345.0f;
        EXPECT_TRUE(PrefsFile::ParseFloat(text, out)) << text;
        EXPECT_EQ(Bits(out), Bits(value)) << text;
    }
    float nan = 0;
    ASSERT_TRUE(PrefsFile::ParseFloat("nan:7fc00123", nan));
    EXPECT_EQ(Bits(nan), 0x7fc00123u);

    // Too small and too large differ: 1e-50 above becomes 0, while 1e50 and 3.5e38 are refused.
    // "nan:3f800000" fails because those are the bits of 1.0, not of a NaN.
    for (const char* text :
         {"",         "NaN",  "nan",          "NAN",      "INF", "Inf", "Infinity",
          "infinity", "+inf", "nan:3f800000", "nan:7fc0", "+1",  ".5",  "5.",
          "-.5",      "1e",   "1e+",          "0x10",     "1,5", " 1",  "1 ",
          "--1",      "1e50", "3.5e38",       "1ee2"}) {
        float out = 12345.0f;
        EXPECT_FALSE(PrefsFile::ParseFloat(text, out)) << text;
        EXPECT_EQ(out, 12345.0f) << text;
    }
}

TEST(PrefsFileNumbers, IntsAreDecimalWithAMinusAtMost) {
    int out = 0;
    EXPECT_TRUE(PrefsFile::ParseInt("-2147483648", out));
    EXPECT_EQ(out, INT32_MIN);
    // 2147483648 is one more than the largest int, so it must be refused rather than wrapped.
    for (const char* text : {"", "+1", "+-1", "-+1", "--1", "2147483648", "1.0", " 1", "0x1"}) {
        EXPECT_FALSE(PrefsFile::ParseInt(text, out)) << text;
    }
}

}  // namespace
