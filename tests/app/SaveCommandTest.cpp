// The `save` subcommand, run through the real program.
#include <gtest/gtest.h>

#include "tests/support/RunShell.h"
#include "tests/support/TempDir.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The code starts at -1, which is none of the exit codes the tests expect.
struct Outcome {
    int code = -1;
    std::string out;
};

// Each Save call is a new process on the same folder, so a value that reads back has really gone
// through the store on disk.
class SaveCommandTest : public ::testing::Test {
protected:
    // Runs `fizzmarket save ARGS --data-dir DIR` under the given locale; stdout only.
    Outcome Save(const std::string& args, const std::string& locale = "C") {
        // The arguments stay unquoted so that the shell splits them into words, while the paths
        // are quoted. The locale is set for this one command only. Stderr is dropped, which lets
        // the tests compare the output exactly.
        const std::string cmd = "LC_ALL=" + locale + " '" + std::string(FM_BINARY) + "' save " +
                                args + " --data-dir '" + dir.path() + "' 2>/dev/null";
        ShellResult r = RunShell(cmd);
        return {r.code, r.out};
    }

    TempDir dir{"savecmd"};
};

}  // namespace

TEST_F(SaveCommandTest, ShowGetSetReset) {
    Outcome show = Save("show");
    ASSERT_EQ(show.code, 0);
    // One line for each slot from 0 to 102. That fits the usage test below, where 103 is the first
    // number refused.
    EXPECT_EQ(std::count(show.out.begin(), show.out.end(), '\n'), 103);
    EXPECT_NE(show.out.find("  7  SETTINGS_VOLUME_MUSIC            0.9\n"), std::string::npos)
        << show.out;
    EXPECT_NE(show.out.find(" 17  PLAYER_SHOP_LEVEL                1\n"), std::string::npos);
    // The last slot has no name, so the list shows a dash and it can be reached by number only.
    EXPECT_NE(show.out.find("102  -                                0\n"), std::string::npos);

    Outcome set = Save("set PLAYER_MONEY 2500");
    EXPECT_EQ(set.code, 0);
    EXPECT_EQ(set.out, " 19  PLAYER_MONEY                     2500\n");
    // Slot 19 and PLAYER_MONEY are the same slot, so the name and the number have to give the same
    // answer.
    EXPECT_EQ(Save("get PLAYER_MONEY").out, "2500\n");
    EXPECT_EQ(Save("get 19").out, "2500\n");

    EXPECT_EQ(Save("set 74 120301").code, 0);  // a chest, by number
    EXPECT_EQ(Save("get STORAGECHEST_1").out, "120301\n");
    // A switch accepts the word true but is stored and printed as 1.
    EXPECT_EQ(Save("set PLAYER_SKIN_3 true").code, 0);
    EXPECT_EQ(Save("get PLAYER_SKIN_3").out, "1\n");
    EXPECT_EQ(Save("set PLAYER_MONEY -40").code, 0);
    EXPECT_EQ(Save("get PLAYER_MONEY").out, "-40\n");

    Outcome reset = Save("reset");
    EXPECT_EQ(reset.code, 0);
    EXPECT_EQ(Save("get PLAYER_MONEY").out, "0\n");
    EXPECT_EQ(Save("get STORAGECHEST_1").out, "0\n");
}

TEST_F(SaveCommandTest, FloatsFollowTheLocaleAndReadInEither) {
    // Under the German locale the decimal comma is read and printed. The C locale below takes a
    // point, and each slot keeps the text it was stored with.
    EXPECT_EQ(Save("set SETTINGS_VOLUME_SOUND 0,5", "de_DE.UTF-8").code, 0);
    EXPECT_EQ(Save("get SETTINGS_VOLUME_SOUND", "de_DE.UTF-8").out, "0,5\n");
    EXPECT_EQ(Save("set SETTINGS_VOLUME_MUSIC 0.25", "C").code, 0);
    EXPECT_EQ(Save("get SETTINGS_VOLUME_MUSIC").out, "0.25\n");
    EXPECT_EQ(Save("get SETTINGS_VOLUME_SOUND").out, "0,5\n");  // stored text unchanged
}

TEST_F(SaveCommandTest, BadUsageIsOneLineAndExitCodeTwo) {
    // 103 is one past the last slot, and 1.5 is refused because money is a whole number. The
    // tutorial value holds a bar, which separates the fields in the store. Its inner quotes keep
    // the shell from taking the bar for a pipe.
    const char* bad[] = {"",
                         "frobnicate",
                         "get",
                         "get NO_SUCH_SLOT",
                         "get 103",
                         "get -1",
                         "set PLAYER_MONEY",
                         "set PLAYER_MONEY lots",
                         "set PLAYER_MONEY 1.5",
                         "set SETTINGS_VOLUME_MUSIC loud",
                         "set PLAYER_SKIN_1 maybe",
                         "set PLAYER_TUTORIAL '1|0'",
                         "show extra"};
    for (const char* args : bad) {
        // The order of the redirections matters: stderr first goes where stdout points, then
        // stdout is dropped. Turned round, both would vanish and there would be no error line to
        // count.
        const std::string cmd = "'" + std::string(FM_BINARY) + "' save " + args + " --data-dir '" +
                                dir.path() + "' 2>&1 >/dev/null";
        ShellResult r = RunShell(cmd);
        const std::string& err = r.out;
        EXPECT_EQ(r.code, 2) << args;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << args << ": " << err;
    }
    EXPECT_EQ(Save("get PLAYER_MONEY").out, "0\n");  // nothing was written
}

// A hand edit breaks the checksum: the next command neither destroys the record nor answers
// from a new game, and says so with its exit code.
TEST_F(SaveCommandTest, AHandEditedStoreIsNeitherLostNorOverwritten) {
    ASSERT_EQ(Save("set PLAYER_MONEY 2500").code, 0);
    namespace fs = std::filesystem;
    const fs::path store = dir / "prefs.txt";
    std::string text;
    {
        std::FILE* f = std::fopen(store.c_str(), "rb");
        ASSERT_TRUE(f);
        char buf[4096];
        // The store is read in one call, so it has to fit the 4096-byte buffer.
        text.assign(buf, std::fread(buf, 1, sizeof buf, f));
        std::fclose(f);
    }
    // The bars on both sides make the search match a whole field and not digits inside a longer
    // number.
    const size_t at = text.find("|2500|");
    ASSERT_NE(at, std::string::npos);
    // The new text is as long as the old one, so nothing else in the file moves and the edit shows
    // only in the checksum.
    text.replace(at, 6, "|9999|");
    {
        std::FILE* f = std::fopen(store.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    Outcome set = Save("set PLAYER_SHOP_LEVEL 5");
    EXPECT_EQ(set.code, 1);
    EXPECT_EQ(set.out, "");
    // Nothing was written: the edited file is still there, and what it holds still reads.
    Outcome get = Save("get PLAYER_MONEY");
    EXPECT_EQ(get.code, 1);
    EXPECT_EQ(get.out, "9999\n");
    // The refused set asked for 5. Level 1 shows that it changed nothing.
    EXPECT_EQ(Save("get PLAYER_SHOP_LEVEL").out, "1\n");

    // Unreadable and no backup: no answer from a new game.
    fs::remove(store);
    // A missing store would mean a new game with its starting values. A folder under the store's
    // name exists but can't be read as a file, so the command has to fail instead.
    fs::create_directory(store);
    Outcome none = Save("get PLAYER_MONEY");
    EXPECT_EQ(none.code, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(Save("show").out, "");
}
