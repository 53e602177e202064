// The localisation file format: reading files into the table and composing them from lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menus/LocaFileFormat.h"
#include "game/menus/LocaManager.h"

namespace {

// Reads `file` into the shared table as a LocaManager does, and looks `alias` up.
std::string Lookup(const std::string& file, const std::string& alias, bool markerInAlias = true) {
    // The table is static, so it is emptied before use and again after the lookup; otherwise
    // entries of one case could answer for another.
    LocaManager::Words.clear();
    for (const std::string& entry : LocaFileFormat::CutEntries(file, "@")) {
        // CutEntries strips the marker from each entry; markerInAlias decides whether it is put
        // back in front of the alias. "@A|First" is stored under "@A" with it and under "A"
        // without it.
        LocaManager::Words.push_back(LocaFileFormat::CutParts(entry, "@", "|", markerInAlias));
    }
    // An alias that isn't found comes back unchanged, so cases for missing entries expect the
    // alias itself.
    std::string text = LocaManager::TranslateText(alias);
    LocaManager::Words.clear();
    return text;
}

// One file and one lookup in it; `what` states the rule and is printed when the case fails.
struct ReadCase {
    const char* what;
    std::string file;
    std::string alias;
    std::string expected;
};

// An entry runs from its marker to the next marker, not to the end of its line, which is why an
// inner line break survives. Empty texts are treated like missing ones, so a later entry with the
// same alias can still supply the text.
TEST(LocaFileFormat, ReadsEntriesAsTheFormatSays) {
    const std::vector<ReadCase> cases = {
        {"a plain entry", "@SoldOut|Sold out\n", "@SoldOut", "Sold out"},
        {"a comment before the first marker is no entry", "Comment line\n@A|First\n@B|Second\n",
         "@A", "First"},
        {"the comment's text is found under no alias", "Comment\n@A|First\n", "Comment", "Comment"},
        {"an inner line break stays, the last one goes", "@A|Line one\nLine two\n@B|x\n", "@A",
         "Line one\nLine two"},
        {"trailing CR and LF are removed", "@A|Text\r\n\r\n@B|x", "@A", "Text"},
        {"the last entry needs no line break", "@A|x\n@B|Last", "@B", "Last"},
        {"leading blanks of a text stay", "@A|  indented\n", "@A", "  indented"},
        {"an empty first entry gives way to a later one", "@A|\n@A|Second\n", "@A", "Second"},
        {"of two texts the first wins", "@A|First\n@A|Second\n", "@A", "First"},
        {"a text of only line breaks counts as missing", "@A|\r\n\n@B|x\n", "@A", "@A"},
        {"an entry without separator never matches", "@A\n@B|x\n", "@A", "@A"},
        {"parts after a second separator are ignored", "@A|Text|ignored\n", "@A", "Text"},
        {"aliases compare exactly", "@Sold|x\n@SoldOut|y\n", "@soldout", "@soldout"},
        {"an unknown alias is itself", "@A|x\n", "@Missing", "@Missing"},
        {"a file without a marker has no entries", "A|x\n", "A", "A"},
        {"rich text tags stay in the text", "@A|<color=red>Hot</color>\n", "@A",
         "<color=red>Hot</color>"},
        {"UTF-8 texts", "@A|Добро пожаловать\n@B|欢迎\n", "@B", "欢迎"},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(Lookup(c.file, c.alias), c.expected) << c.what;
    }
    // Without the marker in the table the aliases are stored bare.
    EXPECT_EQ(Lookup("@A|Text\n", "A", false), "Text");
    // With bare aliases in the table, a lookup that includes the marker finds nothing and returns
    // its own argument.
    EXPECT_EQ(Lookup("@A|Text\n", "@A", false), "@A");
}

// Two markers give three entries, because the first entry also fills the place of the text before
// the first marker. Lookups aren't affected, since both copies hold the same text, but code that
// counts or lists entries has to start at index 1.
TEST(LocaFileFormat, TheFirstEntryIsReadTwiceInPlaceOfTheComment) {
    const std::vector<std::string> entries =
        LocaFileFormat::CutEntries("Comment\n@A|First\n@B|Second\n", "@");
    ASSERT_EQ(entries.size(), 3u);
    // The marker is gone but the line break is still there; it is removed at a later stage of
    // reading.
    EXPECT_EQ(entries[0], "A|First\n");
    EXPECT_EQ(entries[1], "A|First\n");
    EXPECT_EQ(entries[2], "B|Second\n");
    // Without a marker the result is empty, not one entry holding the whole file.
    EXPECT_TRUE(LocaFileFormat::CutEntries("no marker at all", "@").empty());
    EXPECT_TRUE(LocaFileFormat::CutEntries("", "@").empty());
}

TEST(LocaFileFormat, LinesEndAtEveryKindOfTerminator) {
    using V = std::vector<std::string>;
    // CR followed by LF counts as one terminator, so no empty line appears between "a" and "b".
    EXPECT_EQ(LocaFileFormat::SplitLines("a\r\nb\rc\nd"), (V{"a", "b", "c", "d"}));
    // A final terminator ends the last line and doesn't open another. A blank line in the middle
    // is kept, which matters because Compose pairs aliases and texts by line number.
    EXPECT_EQ(LocaFileFormat::SplitLines("a\nb\n"), (V{"a", "b"}));
    EXPECT_EQ(LocaFileFormat::SplitLines("a\n\nb\r\n"), (V{"a", "", "b"}));
    EXPECT_EQ(LocaFileFormat::SplitLines(""), V{});
}

TEST(LocaFileFormat, ComposedFilesReadBackAsTheirLists) {
    std::string file;
    std::vector<std::string> problems;
    // Aliases may come with or without the marker: "ShopMax" is written as "@ShopMax" and
    // "@SoldOut" isn't given a second one. The last blank content line counts as a third text,
    // which keeps both lists at three lines.
    ASSERT_TRUE(LocaFileFormat::Compose("@SoldOut\r\nShopMax\r\n@Empty\r\n",
                                        "Ausverkauft\r\nMAX\r\n\r\n", "@", "|", file, problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(file, "@SoldOut|Ausverkauft\n@ShopMax|MAX\n@Empty|\n");
    EXPECT_EQ(Lookup(file, "@SoldOut"), "Ausverkauft");
    EXPECT_EQ(Lookup(file, "@ShopMax"), "MAX");
    // The empty text was written to the file, yet reading treats it as missing and shows the
    // alias.
    EXPECT_EQ(Lookup(file, "@Empty"), "@Empty");
}

// Each case breaks one rule only, so exactly one problem is expected.
struct RefusedCase {
    const char* what;
    std::string aliases;
    std::string contents;
    std::string problem;  // a part of the one problem reported
};

// A marker inside a text would begin a new entry and a separator would cut the text short: "this |
// that" would read back as "this ". Lists of unequal length leave lines without a partner.
TEST(LocaFileFormat, ListsThatWouldReadBackWrongAreRefused) {
    const std::vector<RefusedCase> cases = {
        {"a shorter content list", "@A\n@B\n@C\n", "a\nb\n", "3 lines and the content list 2"},
        {"a longer content list", "@A\n", "a\nb\n", "1 lines and the content list 2"},
        {"the marker in a text", "@A\n@B\n", "a\nmail me at x@y\n",
         "content line 2 holds the start marker"},
        {"the separator in a text", "@A\n", "this | that\n", "content line 1 holds the separator"},
        {"the separator in an alias", "@A|B\n", "a\n", "alias line 1 holds the separator"},
        {"a marker inside an alias", "@A@B\n", "a\n", "alias line 1 holds the start marker"},
    };
    for (const RefusedCase& c : cases) {
        // A recognisable value, to show that a refused Compose leaves the output string alone.
        std::string file = "untouched";
        std::vector<std::string> problems;
        EXPECT_FALSE(LocaFileFormat::Compose(c.aliases, c.contents, "@", "|", file, problems))
            << c.what;
        EXPECT_EQ(file, "untouched") << c.what;
        // An assertion, because the next line indexes the first problem.
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.what << ": " << problems[0];
    }
}

}  // namespace
