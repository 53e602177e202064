/*
 * Pins down what ParseJson accepts, how it reports errors and what FormatJson writes. A failed
 * parse gives an empty result and fills the error string with a position and a reason; a good one
 * gives a value tree that can be formatted and parsed again.
 */
#include <gtest/gtest.h>

#include "engine/input/InputJson.h"

using engine::FormatJson;
using engine::ParseJson;

namespace {

// Numbers as JSON spells them, and nothing more.
TEST(InputJson, NumbersFollowTheGrammar) {
    // 1e-400 is too small for a double and becomes 0, while 1e400 in the list below is too large
    // and is refused. The compare takes -0 and 0 as equal; the sign shows up in the round trip
    // further down.
    const std::pair<const char*, double> good[] = {
        {"0", 0.0},   {"-0", -0.0},  {"10", 10.0},   {"1.5", 1.5},    {"-0.25", -0.25},
        {"1e3", 1e3}, {"1E+3", 1e3}, {"2e-2", 0.02}, {"1e-400", 0.0}, {"0.5e0", 0.5},
    };
    for (const auto& [text, value] : good) {
        std::string error;
        auto v = ParseJson(text, error);
        ASSERT_TRUE(v) << text << ": " << error;
        EXPECT_EQ(v->number, value) << text;
    }
    for (const char* text : {"01", "-01", "00", "1.", "-.5", ".5", "+1", "1e", "1e+", "-", "1.e3",
                             "Infinity", "NaN", "0x10", "1e400", "--1", "1.5.2"}) {
        std::string error;
        EXPECT_FALSE(ParseJson(text, error)) << text;
        // With a start position of 0, rfind matches at the beginning of the message or not at all.
        EXPECT_EQ(error.rfind("line 1, column ", 0), 0u) << text << ": " << error;
    }
}

TEST(InputJson, StringsAreValidUtf8AndSurrogatesComeInPairs) {
    std::string error;
    auto pair = ParseJson(R"("\ud83e\uddea \u00e4")", error);
    ASSERT_TRUE(pair) << error;
    // d83e and ddea combine to 0x10000 + 0x3e * 0x400 + 0x1ea = U+1F9EA, which takes four bytes in
    // UTF-8.
    EXPECT_EQ(pair->string, "\xf0\x9f\xa7\xaa \xc3\xa4");
    auto raw = ParseJson("\"K\xc3\xa4se\"", error);
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->string, "K\xc3\xa4se");

    // The raw literals hand the escapes to the parser, the plain ones hand it the bytes
    // themselves.
    const std::pair<std::string, const char*> bad[] = {
        {R"("\ud83e")", "lone high surrogate"},
        {R"("\ud83e x")", "lone high surrogate"},
        {R"("\uddea")", "lone low surrogate"},
        {R"("\ud83e\u0041")", "broken surrogate pair"},
        {"\"\xff\"", "not valid UTF-8"},
        {"\"\xc3\"", "not valid UTF-8"},              // cut
        {"\"\xc0\xaf\"", "not valid UTF-8"},          // overlong
        {"\"\xed\xa0\x80\"", "not valid UTF-8"},      // an encoded surrogate
        {"\"\xf4\x90\x80\x80\"", "not valid UTF-8"},  // above U+10FFFF
    };
    for (const auto& [text, why] : bad) {
        EXPECT_FALSE(ParseJson(text, error)) << text;
        EXPECT_NE(error.find(why), std::string::npos) << text << ": " << error;
    }
}

TEST(InputJson, FormatReadsBackAsTheSameValue) {
    const std::string text =
        R"({"maps":[{"name":"P\u00e4d \"1\"\n","n":[0.1,-0,1e300,5,true,false,null]}],"e":{}})";
    std::string error;
    auto v = ParseJson(text, error);
    ASSERT_TRUE(v) << error;
    const std::string once = FormatJson(*v);
    // The literal is split after \xa4 because the d that follows would be read as one more hex
    // digit.
    EXPECT_EQ(once,
              "{\"maps\":[{\"name\":\"P\xc3\xa4"
              R"(d \"1\"\u000a","n":[0.1,-0,1e+300,5,true,false,null]}],"e":{}})");
    auto back = ParseJson(once, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(FormatJson(*back), once);
}

}  // namespace
