/*
 * Runs the program's prefs command as separate processes on a temporary data folder and checks
 * output, error text and exit code. The store file prefs.txt is the only link between those runs,
 * and one test also opens it through PlayerPrefs in its own process to show that both sides
 * understand each other. Exit code 0 means done, 1 a missing key or a damaged store, and 2 a wrong
 * command line.
 */
#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "tests/engine/platform/PlatformTestSupport.h"

using namespace engine;
using platform_test::ProcessResult;
using platform_test::RunProcess;

namespace {

class PrefsCommand : public ::testing::Test {
protected:
    // The words are passed as a list, so a value with spaces, tabs or newlines stays one argument.
    // The folder option comes last, even behind a "--" among the words, and the program still has
    // to honour it there.
    ProcessResult Prefs(std::vector<std::string> words) {
        std::vector<std::string> argv = {FM_BINARY, "prefs"};
        argv.insert(argv.end(), words.begin(), words.end());
        argv.push_back("--data-dir");
        argv.push_back(dir.path());
        return RunProcess(argv);
    }
    // PlayerPrefs is static and outlives the test. Going back to memory keeps later tests away
    // from this test's folder.
    void TearDown() override { PlayerPrefs::UseMemoryOnly(); }

    TempDir dir;
};

TEST_F(PrefsCommand, SetGetListDeleteThroughTheProgram) {
    // The value mixes bars, a tab, a newline, a two-byte UTF-8 letter and a backslash, to show
    // that the store gives back exactly what it was given.
    const std::string odd = "0|1|\ttab\nline \xc3\xa4 \\ -dash";
    EXPECT_EQ(Prefs({"set", "FizzmarketSavePlayerPref", odd}).code, 0);
    EXPECT_EQ(Prefs({"set", "--int", "Level", "-7"}).code, 0);
    EXPECT_EQ(Prefs({"set", "Volume", "0.1", "--float"}).code, 0);
    EXPECT_EQ(Prefs({"set", "--", "Dash", "--not-an-option"}).code, 0);

    ProcessResult get = Prefs({"get", "FizzmarketSavePlayerPref"});
    EXPECT_EQ(get.code, 0);
    EXPECT_EQ(get.out, odd + "\n");
    EXPECT_EQ(get.err, "");
    EXPECT_EQ(Prefs({"get", "Volume"}).out, "0.1\n");

    ProcessResult list = Prefs({"list"});
    EXPECT_EQ(list.code, 0);
    // The list escapes tab, newline and backslash, because a raw one would break its layout of one
    // key a line with tabs between the columns. The get command above prints the value raw.
    EXPECT_EQ(list.out,
              "Dash\tstring\t--not-an-option\n"
              "FizzmarketSavePlayerPref\tstring\t0|1|\\ttab\\nline \xc3\xa4 \\\\ -dash\n"
              "Level\tint\t-7\n"
              "Volume\tfloat\t0.1\n");

    // What the program wrote, the game reads, and the other way round.
    PlayerPrefs::SetDirectory(dir.path());
    EXPECT_EQ(PlayerPrefs::GetString("FizzmarketSavePlayerPref"), odd);
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), -7);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.1f);
    PlayerPrefs::SetInt("FromGame", 5);
    // The other process sees only the file, so the new value must be saved before the program is
    // asked for it.
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(Prefs({"get", "FromGame"}).out, "5\n");

    EXPECT_EQ(Prefs({"delete", "Level"}).code, 0);
    ProcessResult gone = Prefs({"get", "Level"});
    EXPECT_EQ(gone.code, 1);
    EXPECT_EQ(gone.out, "");
    EXPECT_EQ(gone.err, "fizzmarket prefs: no key 'Level'\n");
    EXPECT_EQ(Prefs({"delete", "Level"}).code, 1);
    // This process read Level before the program deleted it, so the file has to be read again for
    // the deletion to show.
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
}

TEST_F(PrefsCommand, UsageErrorsExitWithTwoAndOneLine) {
    // Among the less obvious cases, 99999999999 doesn't fit a 32-bit int, "0,5" has a comma where
    // the command wants a point, and a type option is refused with get.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"show"},
        {"get"},
        {"get", "a", "b"},
        {"set", "KeyOnly"},
        {"list", "extra"},
        {"set", "--int", "Level", "seven"},
        {"set", "--int", "Level", "99999999999"},
        {"set", "--float", "Volume", "0,5"},
        {"set", "--int", "--float", "X", "1"},
        {"get", "--int", "Level"},
        {"set", "--bogus", "K", "V"},
    };
    for (const auto& words : bad) {
        std::string joined;
        for (auto& w : words) joined += w + " ";
        ProcessResult r = Prefs(words);
        EXPECT_EQ(r.code, 2) << joined;
        EXPECT_EQ(r.out, "") << joined;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << joined << r.err;
    }
    // Nothing was written by any of them.
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.txt"));
}

// A store whose checksum fails: get and list show what still reads and fail; set and
// delete write nothing.
TEST_F(PrefsCommand, ADamagedStoreIsReadButNotWritten) {
    ASSERT_EQ(Prefs({"set", "--int", "Level", "3"}).code, 0);
    const std::string path = dir / "prefs.txt";
    std::string text = platform_test::ReadFile(path);
    // The digit sits 6 characters after the match begins: five letters and a tab. Changing 3 to 4
    // leaves the line well formed, so only the checksum gives the edit away.
    text[text.find("Level\t3") + 6] = '4';
    platform_test::WriteFile(path, text);

    ProcessResult get = Prefs({"get", "Level"});
    EXPECT_EQ(get.code, 1);
    EXPECT_EQ(get.out, "4\n");
    EXPECT_NE(get.err.find("checksum"), std::string::npos) << get.err;
    EXPECT_EQ(Prefs({"list"}).code, 1);
    for (auto words : {std::vector<std::string>{"set", "Other", "x"},
                       std::vector<std::string>{"delete", "Level"}}) {
        ProcessResult r = Prefs(words);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find("nothing written"), std::string::npos) << r.err;
    }
    // Comparing the whole text proves that the refused commands didn't even repair the checksum.
    EXPECT_EQ(platform_test::ReadFile(path), text);
}

}  // namespace
