/*
 * Checks that the preference store keeps its values through a file, through damage to that file
 * and through failed saves. Setters change the store in memory, Save writes the main file and
 * keeps the one before as a backup, and Reload reads from disk again, so a check after Reload is a
 * check of the file. Some cases need a process that ends, is killed or lacks rights, and these run
 * in a forked child. The store is static; the fixture gives each test a folder of its own.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <limits>

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PrefsFile.h"
#include "tests/engine/platform/PlatformTestSupport.h"

using namespace engine;
using platform_test::ReadFile;
using platform_test::WriteFile;

namespace {

// Points the static store at a fresh folder before a test. TearDown runs before the folder member
// is destroyed, so the store has let go of the path by the time the folder goes.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::SetDirectory(dir.path()); }
    void TearDown() override { PlayerPrefs::UseMemoryOnly(); }

    // Floats are compared by their bits, because == calls -0.0 and 0.0 equal and a NaN unequal to
    // itself.
    static std::uint32_t Bits(float f) {
        std::uint32_t b;
        std::memcpy(&b, &f, sizeof b);
        return b;
    }
    static float FromBits(std::uint32_t b) {
        float f;
        std::memcpy(&f, &b, sizeof f);
        return f;
    }

    TempDir dir;
};

TEST_F(PlayerPrefsTest, EveryValueReadsBackFromTheFile) {
    // The file uses tabs between fields, line breaks between entries and backslashes as escapes,
    // so keys and values that hold these show whether escaping works both ways. The length 11
    // keeps the NUL inside the "control" value.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"empty", ""},
        {"save", "0|0|0|1||7|"},
        {"lines", "one\ntwo\r\nthree\n"},
        {"tabs", "\ta\t\tb\t"},
        {"backslashes", "\\n is not a newline \\\\ \\x41 \\"},
        {"control", std::string("nul\0bell\a\x1b\x7f", 11)},
        {"utf8", "K\xc3\xa4se \xe2\x9c\x93 \xf0\x9f\xa7\xaa"},
        {"high bytes", "\xff\xfe\x80"},
        {"spaces", "  padded  "},
        {"tab\tkey\nwith\\lines|\xc3\xa4", "weird keys work too"},
        {"", "the empty key"},
    };
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"minus", -1}, {"min", INT_MIN}, {"max", INT_MAX}};
    const std::vector<std::pair<std::string, float>> floats = {
        {"f.music", 0.9f},
        {"f.tenth", 0.1f},
        {"f.negzero", -0.0f},
        {"f.max", std::numeric_limits<float>::max()},
        {"f.denorm", std::numeric_limits<float>::denorm_min()},
        {"f.inf", std::numeric_limits<float>::infinity()},
        {"f.neginf", -std::numeric_limits<float>::infinity()},
        {"f.nan", FromBits(0x7fc00123u)},
        {"f.third", 1.0f / 3.0f},
    };
    for (auto& [k, v] : strings) PlayerPrefs::SetString(k, v);
    for (auto& [k, v] : ints) PlayerPrefs::SetInt(k, v);
    for (auto& [k, v] : floats) PlayerPrefs::SetFloat(k, v);
    ASSERT_TRUE(PlayerPrefs::Save());

    // Drops what is in memory, so the values below come from the file.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::LoadedFrom(), PrefsSource::MainFile);
    for (auto& [k, v] : strings) {
        EXPECT_EQ(PlayerPrefs::TypeOf(k), PrefsType::String) << k;
        EXPECT_EQ(PlayerPrefs::GetString(k, "missing"), v) << k;
    }
    // The fallback 12345 is not among the stored values, so a lost key can't pass for a good one.
    for (auto& [k, v] : ints) EXPECT_EQ(PlayerPrefs::GetInt(k, 12345), v) << k;
    for (auto& [k, v] : floats) {
        EXPECT_EQ(PlayerPrefs::TypeOf(k), PrefsType::Float) << k;
        EXPECT_EQ(Bits(PlayerPrefs::GetFloat(k, 12345.f)), Bits(v)) << k;
    }
    // 11 strings, 4 ints and 9 floats make 24 keys; a larger number would mean that a key was
    // split or made up.
    EXPECT_EQ(PlayerPrefs::Keys().size(), strings.size() + ints.size() + floats.size());
}

TEST_F(PlayerPrefsTest, TheFileIsReadableTextWithAVersionAndAChecksum) {
    // The standard CRC-32 check value.
    EXPECT_EQ(PrefsFile::Crc32("123456789"), 0xcbf43926u);

    PlayerPrefs::SetString("FizzmarketSavePlayerPref", "0|0|1|");
    PlayerPrefs::SetInt("Level", -3);
    PlayerPrefs::SetFloat("Music", 0.9f);
    PlayerPrefs::SetString("Note", "a\tb\nc\\");
    ASSERT_TRUE(PlayerPrefs::Save());
    // An entry is a type letter, the key and the value, with tabs between them. 0.9f is written as
    // the short "0.9" and not with the digits of its nearest binary value, and the tab, line break
    // and backslash in the note become two-character escapes.
    const std::string body =
        "fizzmarket-prefs 1\n"
        "s\tFizzmarketSavePlayerPref\t0|0|1|\n"
        "i\tLevel\t-3\n"
        "f\tMusic\t0.9\n"
        "s\tNote\ta\\tb\\nc\\\\\n";
    char crc[32];
    // The checksum covers the text before its own line, the version line included.
    std::snprintf(crc, sizeof crc, "crc32 %08x\n", PrefsFile::Crc32(body));
    EXPECT_EQ(ReadFile(PlayerPrefs::FilePath()), body + crc);
    EXPECT_EQ(PlayerPrefs::FilePath(), dir / "prefs.txt");
}

TEST_F(PlayerPrefsTest, TypesKeysAndDeletion) {
    PlayerPrefs::SetString("s", "text");
    PlayerPrefs::SetInt("i", 7);
    PlayerPrefs::SetFloat("f", 2.5f);
    // A value read as another type gives the fallback; setting a key again changes its type.
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.f), -1.f);
    EXPECT_EQ(PlayerPrefs::GetString("f", "fb"), "fb");
    EXPECT_EQ(PlayerPrefs::GetString("nothing", "fb"), "fb");
    PlayerPrefs::SetInt("s", 3);
    EXPECT_EQ(PlayerPrefs::TypeOf("s"), PrefsType::Int);
    // Keys come back sorted, not in the order they were set.
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"f", "i", "s"}));

    PlayerPrefs::DeleteKey("i");
    PlayerPrefs::DeleteKey("never there");
    EXPECT_FALSE(PlayerPrefs::HasKey("i"));
    EXPECT_EQ(PlayerPrefs::TypeOf("i"), PrefsType::None);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"f", "s"}));

    // An emptied store is still saved as a file, so the load reports the main file and not a
    // missing one.
    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
    EXPECT_EQ(PlayerPrefs::LoadedFrom(), PrefsSource::MainFile);
}

TEST_F(PlayerPrefsTest, AnUnchangedStoreIsNotWrittenAgain) {
    PlayerPrefs::SetString("record", "1|2|3|");
    ASSERT_TRUE(PlayerPrefs::Save());
    // Inode and modification time together show whether the file was touched: a replaced file has
    // a new inode, one written in place a new time.
    struct stat before {};
    ASSERT_EQ(::stat(PlayerPrefs::FilePath().c_str(), &before), 0);

    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetString("record", "1|2|3|");  // the same value again
    ASSERT_TRUE(PlayerPrefs::Save());
    // Loading must not mark the store as changed, or the next Save would write.
    PlayerPrefs::Reload();
    ASSERT_TRUE(PlayerPrefs::Save());
    struct stat after {};
    ASSERT_EQ(::stat(PlayerPrefs::FilePath().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    // A backup appears with the second real write, and so far there has been one.
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::BackupPath()));

    // A real change replaces the file and keeps the one before as the backup.
    const std::string first = ReadFile(PlayerPrefs::FilePath());
    PlayerPrefs::SetString("record", "1|2|4|");
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_EQ(::stat(PlayerPrefs::FilePath().c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(ReadFile(PlayerPrefs::BackupPath()), first);
}

TEST_F(PlayerPrefsTest, ANormalEndOfTheProgramSavesWhatIsUnsaved) {
    PlayerPrefs::SetString("kept", "before");
    ASSERT_TRUE(PlayerPrefs::Save());
    // The order matters: the first child ends normally and leaves "at exit" in the file. The
    // second is killed before it saves, so the file must still say "at exit" and not "killed".
    for (bool normalExit : {true, false}) {
        pid_t pid = ::fork();
        if (pid == 0) {
            PlayerPrefs::SetDirectory(dir.path());
            PlayerPrefs::SetString("kept", normalExit ? "at exit" : "killed");
            // std::exit runs the exit handlers, which is where the unsaved value gets written.
            // SIGKILL can't be caught, so nothing runs after it.
            if (normalExit) std::exit(0);
            ::kill(::getpid(), SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // The child changed its own copy of the store; the parent sees the new value only through
        // the file.
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetString("kept"), "at exit") << normalExit;
    }
}

TEST_F(PlayerPrefsTest, MemoryOnlyWritesNothing) {
    PlayerPrefs::UseMemoryOnly();
    PlayerPrefs::SetInt("x", 1);
    // Save reports success here although there is no file to write.
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.txt"));
}

// A damaged main file falls back to the backup, a damaged backup to an empty store; nothing
// crashes, and the next save writes a good main file without giving up the good backup.
TEST_F(PlayerPrefsTest, DamagedFilesFallBackToTheBackupOrToNothing) {
    // Two saves with different records leave "new|" in the main file and "old|" in the backup, so
    // the value read later tells which file it came from.
    PlayerPrefs::SetString("record", "old|");
    PlayerPrefs::SetFloat("volume", 0.5f);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetString("record", "new|");
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string good = ReadFile(PlayerPrefs::FilePath());
    const std::string backup = ReadFile(PlayerPrefs::BackupPath());
    ASSERT_NE(good.find("new|"), std::string::npos);
    ASSERT_NE(backup.find("old|"), std::string::npos);

    std::vector<std::pair<std::string, std::string>> damaged = {
        {"empty", ""},
        {"garbage", "\x89PNG\r\n\x1a\n\x00\x01 not prefs at all"},
        {"no checksum", good.substr(0, good.rfind("crc32"))},
        {"no final newline", good.substr(0, good.size() - 1)},
        {"newer version", "fizzmarket-prefs 2\ncrc32 00000000\n"},
    };
    // Cuts at bytes 1, 4, 7 and so on, up to two bytes short of the full length; the cut by one
    // byte is the "no final newline" case above.
    for (size_t cut = 1; cut + 1 < good.size(); cut += 3) {
        damaged.push_back({"cut at " + std::to_string(cut), good.substr(0, cut)});
    }
    std::string flipped = good;
    // "new|" becomes "New|": the line still reads well, but the checksum no longer fits.
    flipped[flipped.find("new")] = 'N';
    damaged.push_back({"bad checksum", flipped});
    // The checksum fits here, so it is the unknown type letter that must give the damage away.
    std::string forged = "fizzmarket-prefs 1\nx\tbad line\n";
    char crc[32];
    std::snprintf(crc, sizeof crc, "crc32 %08x\n", PrefsFile::Crc32(forged));
    damaged.push_back({"bad line, good checksum", forged + crc});

    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        // Both files are written afresh for each case, so that one case can't affect the next.
        WriteFile(PlayerPrefs::FilePath(), bytes);
        WriteFile(PlayerPrefs::BackupPath(), backup);
        {
            LogCapture log;
            PlayerPrefs::Reload();
            EXPECT_EQ(PlayerPrefs::LoadedFrom(), PrefsSource::Backup);
            EXPECT_EQ(PlayerPrefs::GetString("record"), "old|");
            EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
            EXPECT_TRUE(log.Has(LogType::Error, "damaged"));
            EXPECT_NE(PlayerPrefs::LoadProblem().find("using the backup"), std::string::npos);
        }
        // Both damaged: what still reads of the main file, never a value it did not hold.
        WriteFile(PlayerPrefs::BackupPath(), bytes.empty() ? "x" : bytes);
        {
            LogCapture log;
            PlayerPrefs::Reload();
            // With both files damaged, neither may be named as the source, even if some entries
            // could be read.
            EXPECT_NE(PlayerPrefs::LoadedFrom(), PrefsSource::MainFile);
            EXPECT_NE(PlayerPrefs::LoadedFrom(), PrefsSource::Backup);
            for (const std::string& key : PlayerPrefs::Keys()) {
                // The whole line must be in the damaged bytes, line break included, so a value cut
                // short doesn't count. For the changed letter "New|" is accepted, as that is what
                // the file holds.
                if (key == "record")  // as the damaged file has it
                    EXPECT_NE(bytes.find("s\trecord\t" + PlayerPrefs::GetString(key) + "\n"),
                              std::string::npos);
                else if (key == "volume")
                    EXPECT_EQ(PlayerPrefs::GetFloat(key), 0.5f);
                else
                    ADD_FAILURE() << "salvaged a key never written: " << key;
            }
            EXPECT_TRUE(log.Has(LogType::Error, "damaged"));
        }
    }

    // Saving over a damaged main file keeps the good backup, and the damaged file aside.
    for (auto& e : std::filesystem::directory_iterator(dir.path())) {
        if (e.path().string().find(".damaged-") != std::string::npos) std::filesystem::remove(e);
    }
    WriteFile(PlayerPrefs::FilePath(), "garbage");
    WriteFile(PlayerPrefs::BackupPath(), backup);
    LogCapture quiet;
    PlayerPrefs::Reload();
    // The store now holds the backup's values, and this adds one more before the save.
    PlayerPrefs::SetInt("after", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(ReadFile(PlayerPrefs::BackupPath()), backup);
    // One save sets one damaged file aside, with its bytes unchanged. The rfind from position 0
    // tests for the start of the name.
    int kept = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) {
        if (e.path().filename().string().rfind("prefs.txt.damaged-", 0) == 0) {
            ++kept;
            EXPECT_EQ(ReadFile(e.path().string()), "garbage");
        }
    }
    EXPECT_EQ(kept, 1);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::LoadedFrom(), PrefsSource::MainFile);
    // The saved file joins what came from the backup with what was set after the load.
    EXPECT_EQ(PlayerPrefs::GetString("record"), "old|");
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);

    // A main file that can't be read at all (a directory in its place) counts as damaged.
    std::filesystem::remove(PlayerPrefs::FilePath());
    std::filesystem::create_directory(PlayerPrefs::FilePath());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::LoadedFrom(), PrefsSource::Backup);
}

// Runs `check` in a child process that can't write to directories it does not own, even when
// the tests run as root; returns the child's exit code.
int RunUnprivileged(const std::function<int()>& check) {
    pid_t pid = ::fork();
    if (pid == 0) {
        // The group is changed first, because after setuid the process has no right to change it.
        // 99 tells the caller that the rights couldn't be dropped, so `check` must not return it,
        // nor 100, which stands for a child that didn't exit by itself. Leaving by _exit skips the
        // exit handlers copied from the parent.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(99);
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST_F(PlayerPrefsTest, AFailedSaveLeavesTheOldFilesAsTheyWere) {
    PlayerPrefs::SetString("record", "first|");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetString("record", "second|");
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string main = ReadFile(PlayerPrefs::FilePath());
    const std::string backup = ReadFile(PlayerPrefs::BackupPath());
    namespace fs = std::filesystem;
    // The files must stay readable to the child's other user, which has to load them before it
    // tries to save.
    const auto readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(PlayerPrefs::FilePath(), readable);
    fs::permissions(PlayerPrefs::BackupPath(), readable);
    // Without write permission on the folder no file can be created, renamed or removed in it; the
    // execute bits still let the child reach the files inside.
    fs::permissions(dir.path(), readable | fs::perms::owner_exec | fs::perms::group_exec |
                                    fs::perms::others_exec);

    // The exit code names the step that failed: 2 for a wrong value loaded, 3 for a save that went
    // through, 4 for a missing error message.
    const int code = RunUnprivileged([this] {
        LogCapture log;
        PlayerPrefs::SetDirectory(dir.path());
        if (PlayerPrefs::GetString("record") != "second|") return 2;
        PlayerPrefs::SetString("record", "third|");
        if (PlayerPrefs::Save()) return 3;
        if (!log.Has(LogType::Error, "couldn't save")) return 4;
        return 0;
    });
    if (code == 99) GTEST_SKIP() << "can't drop root privileges here";
    EXPECT_EQ(code, 0);
    // Write permission comes back here, since the last part of the test makes a new file in the
    // folder.
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(ReadFile(PlayerPrefs::FilePath()), main);
    EXPECT_EQ(ReadFile(PlayerPrefs::BackupPath()), backup);
    // Just the main file and the backup: the failed save left no temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);

    // A data directory that can't be made at all.
    LogCapture log;
    platform_test::WriteFile(dir / "file", "x");
    // The path names a regular file, so no folder can be made there and the save has to fail with
    // an error.
    PlayerPrefs::SetDirectory(dir / "file");
    PlayerPrefs::SetInt("x", 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Has(LogType::Error, "PlayerPrefs"));
}

}  // namespace
