// `fizzmarket loca build`, run through the real program.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/RunShell.h"
#include "tests/support/TempDir.h"

namespace {

// Googletest builds a new fixture for each test, so the lists and outputs one test leaves in its
// folder never reach the next.
class LocaCommandTest : public ::testing::Test {
protected:
    // The shell changes into the test's folder first, so the plain file names in the arguments
    // resolve there. Stderr is merged into the output, which lets one string be searched for
    // results and error texts alike.
    ShellResult Loca(const std::string& args) {
        return RunShell("cd '" + dir.path() + "' && '" + std::string(FM_BINARY) + "' loca " + args +
                        " 2>&1");
    }
    // Binary mode keeps line endings as written, so a stray carriage return would show up in a
    // comparison. A file that doesn't exist reads as an empty string, which the failed build below
    // relies on.
    std::string Read(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    TempDir dir{"locacmd"};
};

TEST_F(LocaCommandTest, BuildsEveryLanguageFromTheLists) {
    // The lists differ on purpose: one alias lacks its @, some lines end in CR LF, and the German
    // list has no final newline. The build evens this out, so "ShopMax\r\n" and "MAX\r\n" become
    // "@ShopMax|MAX\n".
    dir.Write("aliases.txt", "@SoldOut\nShopMax\r\n@TutorialOk\n");
    dir.Write("en.txt", "Sold out\nMAX\r\nGot it!\n");
    dir.Write("de.txt", "Ausverkauft\nMAX\nVerstanden!");
    ShellResult r = Loca("build aliases.txt en.txt out/English.txt de.txt German.txt");
    ASSERT_NE(r.code, 0) << "the folder out/ does not exist: " << r.out;
    EXPECT_EQ(Read("German.txt"), "") << "a failed write stops the build";

    r = Loca("build aliases.txt en.txt English.txt de.txt German.txt");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(Read("English.txt"), "@SoldOut|Sold out\n@ShopMax|MAX\n@TutorialOk|Got it!\n");
    EXPECT_EQ(Read("German.txt"), "@SoldOut|Ausverkauft\n@ShopMax|MAX\n@TutorialOk|Verstanden!\n");
    EXPECT_NE(r.out.find("LOCA: loca file created at.......German.txt"), std::string::npos)
        << r.out;
}

TEST_F(LocaCommandTest, BadListsAreReportedAndNoFileIsTouched) {
    dir.Write("aliases.txt", "@A\n@B\n@C\n");
    dir.Write("good.txt", "a\nb\nc\n");
    dir.Write("short.txt", "a\nb\n");
    dir.Write("marker.txt", "a\nwrite to x@y\nc\n");
    dir.Write("bar.txt", "a\nb | c\nc\n");
    // Both outputs start with old text, so an untouched file can be told from one written anew.
    dir.Write("Good.loca", "old good");
    dir.Write("Bad.loca", "old bad");
    struct Case {
        std::string content;
        std::string message;
    };
    // The good pair stands before the bad one in the command. Good.loca keeping its old text
    // therefore shows that the lists are checked before the first output is written.
    for (const Case& c : {Case{"short.txt", "the alias list has 3 lines and the content list 2"},
                          Case{"marker.txt", "content line 2 holds the start marker \"@\""},
                          Case{"bar.txt", "content line 2 holds the separator \"|\""},
                          Case{"missing.txt", "missing.txt: no such file"}}) {
        ShellResult r = Loca("build aliases.txt good.txt Good.loca " + c.content + " Bad.loca");
        EXPECT_EQ(r.code, 1) << c.content;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("nothing was written"), std::string::npos) << r.out;
        EXPECT_EQ(Read("Good.loca"), "old good") << c.content;
        EXPECT_EQ(Read("Bad.loca"), "old bad") << c.content;
    }
}

// Exit code 2 marks a wrong command line, while unusable lists give 1. The last case names a
// content list but no output file to go with it.
TEST_F(LocaCommandTest, WrongWordsAreAUsageError) {
    for (const std::string& words :
         {std::string(""), std::string("make a b c"), std::string("build aliases.txt"),
          std::string("build aliases.txt en.txt")}) {
        ShellResult r = Loca(words);
        EXPECT_EQ(r.code, 2) << words;
        EXPECT_NE(r.out.find("usage: fizzmarket loca build"), std::string::npos) << r.out;
    }
}

}  // namespace
