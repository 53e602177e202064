// The damaged-file table: every way the store's main file or its backup can be broken, what
// loads, what the next save does and what is kept aside. No save may destroy a file that did
// not load.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PrefsFile.h"
#include "tests/engine/platform/PlatformTestSupport.h"

using namespace engine;
using platform_test::ReadFile;
using platform_test::TempDir;
using platform_test::WriteFile;
namespace fs = std::filesystem;

namespace {

// What stands at the path in place of a good file. Bytes is a readable regular file with wrong
// contents; the other kinds differ in file type, permission bits or size, so Place and StillThere
// each need a case for them.
enum class Kind { Bytes, Directory, NoPermission, Fifo, EndlessLink, VeryLarge };

// One row of the table. The same rows damage the main file in one test and the backup in another.
// salvagedRecord counts only in the first, where null means that nothing can be salvaged and the
// load reports Nothing.
struct Damage {
    const char* name;
    Kind kind;
    std::string bytes;           // for Kind::Bytes
    const char* salvagedRecord;  // what a load salvages of "record" with no good backup
};

std::string Encoded(const PrefsValues& v) {
    return PrefsFile::Encode(v);
}

// The good main file and the good backup hold different values for "record", new| against old|, so
// the value that loads tells which of the two it came from.
const std::string& GoodMain() {
    static const std::string text = Encoded({{"record", std::string("new|")}, {"volume", 0.5f}});
    return text;
}
const std::string& GoodBackup() {
    static const std::string text = Encoded({{"record", std::string("old|")}});
    return text;
}

std::vector<Damage> Damages() {
    const std::string& g = GoodMain();
    // Just past the line feed of the "record" line, as "new|\n" is 5 characters. A cut here leaves
    // that line whole and new| is salvaged; a cut 3 characters earlier leaves "ne" without a line
    // feed, and nothing is.
    const size_t recordEnd = g.find("new|\n") + 5;
    // The value changes but the checksum line does not, so the two disagree. The line itself still
    // reads well, which is why New| and not new| is salvaged.
    std::string flipped = g;
    flipped[flipped.find("new|")] = 'N';
    std::string badCrc = g;
    // The text ends in a line feed, so size() - 2 is the last digit of the checksum. Picking 1 for
    // a 0 and 0 for anything else makes sure the digit really changes.
    badCrc[badCrc.size() - 2] = badCrc[badCrc.size() - 2] == '0' ? '1' : '0';
    // The checksum added below matches this text, which leaves the version in the first line as
    // the reason to refuse it. Its "record" line is whole, yet the row expects no salvage.
    std::string newer = "fizzmarket-prefs 2\ns\trecord\tnew|\n";
    char crc[32];
    std::snprintf(crc, sizeof crc, "crc32 %08x\n", PrefsFile::Crc32(newer));
    newer += crc;
    return {
        {"empty", Kind::Bytes, "", nullptr},
        {"cut in the format line", Kind::Bytes, g.substr(0, 5), nullptr},
        {"cut after a value line", Kind::Bytes, g.substr(0, recordEnd), "new|"},
        {"cut inside a value", Kind::Bytes, g.substr(0, recordEnd - 3), nullptr},
        {"cut before the last line feed", Kind::Bytes, g.substr(0, g.size() - 1), "new|"},
        {"a flipped byte", Kind::Bytes, flipped, "New|"},
        {"a wrong checksum", Kind::Bytes, badCrc, "new|"},
        {"another format version", Kind::Bytes, newer, nullptr},
        {"a directory", Kind::Directory, "", nullptr},
        {"no permission", Kind::NoPermission, "", nullptr},
        {"a fifo", Kind::Fifo, "", nullptr},
        {"a link to an endless file", Kind::EndlessLink, "", nullptr},
        {"very large", Kind::VeryLarge, "", nullptr},
    };
}

// Creates the damage at `path`, where nothing may exist yet. StillThere checks for exactly what is
// made here, so change the two together.
void Place(const Damage& d, const std::string& path) {
    switch (d.kind) {
        case Kind::Bytes:
            WriteFile(path, d.bytes);
            break;
        case Kind::Directory:
            fs::create_directory(path);
            // Lets StillThere tell this directory, moved or not, from an empty one made in its
            // place.
            WriteFile(path + "/inside", "x");
            break;
        case Kind::NoPermission:
            // The contents are good, so the permission bits are all that keeps this file from
            // loading.
            WriteFile(path, GoodMain());
            ::chmod(path.c_str(), 0);
            break;
        case Kind::Fifo:
            ::mkfifo(path.c_str(), 0600);
            break;
        case Kind::EndlessLink:
            fs::create_symlink("/dev/zero", path);
            break;
        case Kind::VeryLarge:
            WriteFile(path, GoodMain());
            // A sparse file: larger than the store reads, without taking the disk.
            fs::resize_file(path, AtomicFile::kMaxReadBytes + 1);
            break;
    }
}

// Whether what is at `path` is still the damage placed there.
bool StillThere(const Damage& d, const std::string& path) {
    std::error_code ec;
    // symlink_status does not follow links, so the link to /dev/zero is seen as a link and not as
    // a device. If nothing is there, no case below matches and the answer is false.
    const fs::file_status st = fs::symlink_status(path, ec);
    switch (d.kind) {
        case Kind::Bytes:
            return fs::is_regular_file(st) && ReadFile(path) == d.bytes;
        case Kind::Directory:
            return fs::is_directory(st) && fs::exists(path + "/inside");
        case Kind::NoPermission:
            // An ordinary user can't read this file back to compare it, so its empty permission
            // bits identify it.
            return fs::is_regular_file(st) &&
                   (fs::status(path).permissions() & fs::perms::all) == fs::perms::none;
        case Kind::Fifo:
            return fs::is_fifo(st);
        case Kind::EndlessLink:
            return fs::is_symlink(st) && fs::read_symlink(path) == "/dev/zero";
        case Kind::VeryLarge:
            return fs::is_regular_file(st) && fs::file_size(path) == AtomicFile::kMaxReadBytes + 1;
    }
    return false;
}

// The dated copies kept next to `path`.
std::vector<std::string> KeptAside(const std::string& dir, const std::string& path) {
    std::vector<std::string> kept;
    // The whole file name is part of the prefix: copies of the backup start with
    // "prefs.txt.bak.damaged-" and are not counted as copies of "prefs.txt".
    const std::string prefix = fs::path(path).filename().string() + ".damaged-";
    for (auto& e : fs::directory_iterator(dir)) {
        if (e.path().filename().string().rfind(prefix, 0) == 0) kept.push_back(e.path().string());
    }
    return kept;
}

// Whether `path` decodes without error and holds the expected values. An empty `record` means that
// the key must be absent, not that it holds an empty string. `after` says whether the key set just
// before the save must be there, which tells a newly saved file from an earlier one.
bool GoodWith(const std::string& path, const std::string& record, bool after) {
    PrefsValues v;
    std::string error;
    if (!PrefsFile::Decode(ReadFile(path), v, error)) return false;
    auto r = v.find("record");
    const bool hasRecord =
        record.empty() ? r == v.end() : r != v.end() && std::get<std::string>(r->second) == record;
    return hasRecord && (v.count("after") > 0) == after;
}

// Runs `body` as an ordinary user: root reads files without read permission, so as root the
// table runs in a child process that gave up root. The child's failures are the test's.
void AsOrdinaryUser(TempDir& dir, const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return;
    }
    ::chmod(dir.path().c_str(), 0777);
    pid_t pid = ::fork();
    if (pid == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it. Exit code 99 is kept for this failure, so the parent can tell it from failed checks,
        // which give 1.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(99);
        body();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code; 100 makes it count as a failure.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 100;
    if (code == 99)
        GTEST_SKIP() << "running as root and can't give it up: no-permission rows can't be tried";
    EXPECT_EQ(code, 0) << "the table failed in the child process (see above)";
}

class PrefsDamage : public ::testing::Test {
protected:
    // The store's directory is static state that outlives a test. TearDown also runs after a
    // failed ASSERT, so the next test doesn't start on this one's folder.
    void TearDown() override { PlayerPrefs::UseMemoryOnly(); }
};

TEST_F(PrefsDamage, ADamagedMainFileIsNeverDestroyed) {
    TempDir dir;
    AsOrdinaryUser(dir, [&dir] {
        int n = 0;
        for (const Damage& d : Damages()) {
            for (bool withBackup : {true, false}) {
                SCOPED_TRACE(std::string(d.name) + (withBackup ? ", good backup" : ", no backup"));
                // Each of the 26 combinations gets its own numbered folder, so files kept aside
                // for one row are not counted for another.
                const std::string home = dir / std::to_string(++n);
                fs::create_directory(home);
                const std::string main = home + "/prefs.txt", backup = main + ".bak";
                Place(d, main);
                if (withBackup) WriteFile(backup, GoodBackup());

                PlayerPrefs::SetDirectory(home);
                std::string record;  // what loaded
                // A good backup wins over salvage: the flipped-byte row loads old| with a backup
                // and New| without one.
                if (withBackup) {
                    EXPECT_EQ(PlayerPrefs::LoadedFrom(), PrefsSource::Backup);
                    record = "old|";
                } else if (d.salvagedRecord) {
                    EXPECT_EQ(PlayerPrefs::LoadedFrom(), PrefsSource::Salvaged);
                    record = d.salvagedRecord;
                } else {
                    EXPECT_EQ(PlayerPrefs::LoadedFrom(), PrefsSource::Nothing);
                }
                // When nothing loaded, `record` is still empty, and so must be the value of the
                // missing key.
                EXPECT_EQ(PlayerPrefs::GetString("record"), record);
                EXPECT_NE(PlayerPrefs::LoadProblem(), "");

                // Changes the store so that the saved file can be told from what was loaded;
                // GoodWith looks for this key.
                PlayerPrefs::SetInt("after", 1);
                LogCapture log;
                const bool saved = PlayerPrefs::Save();
                const std::vector<std::string> kept = KeptAside(home, main);
                if (d.kind == Kind::NoPermission) {
                    // Unreadable: nothing is written, the file stays as it is.
                    EXPECT_FALSE(saved);
                    EXPECT_TRUE(log.Has(LogType::Error, "not saving, can't open"));
                    EXPECT_TRUE(StillThere(d, main));
                    EXPECT_TRUE(kept.empty());
                } else {
                    EXPECT_TRUE(saved);
                    EXPECT_TRUE(GoodWith(main, record, true));
                    // An ASSERT, because kept[0] is read next. It leaves the lambda, so the
                    // remaining rows are not tried after a failure here.
                    ASSERT_EQ(kept.size(), 1u);
                    EXPECT_TRUE(StillThere(d, kept[0]));
                }
                // A good backup is never replaced by a damaged main file.
                if (withBackup) {
                    EXPECT_EQ(ReadFile(backup), GoodBackup());
                }
                ::chmod(main.c_str(), 0600);
            }
        }
    });
}

TEST_F(PrefsDamage, ADamagedBackupNeitherStopsASaveNorIsDestroyed) {
    TempDir dir;
    AsOrdinaryUser(dir, [&dir] {
        int n = 0;
        for (const Damage& d : Damages()) {
            SCOPED_TRACE(d.name);
            const std::string home = dir / std::to_string(++n);
            fs::create_directory(home);
            const std::string main = home + "/prefs.txt", backup = main + ".bak";
            WriteFile(main, GoodMain());
            Place(d, backup);

            PlayerPrefs::SetDirectory(home);
            // The main file is good, so the damaged backup doesn't show at load time; it matters
            // only once Save has to replace it.
            EXPECT_EQ(PlayerPrefs::LoadedFrom(), PrefsSource::MainFile);
            EXPECT_EQ(PlayerPrefs::LoadProblem(), "");
            PlayerPrefs::SetInt("after", 1);
            LogCapture log;
            EXPECT_TRUE(PlayerPrefs::Save());
            EXPECT_TRUE(GoodWith(main, "new|", true));
            const std::vector<std::string> kept = KeptAside(home, backup);
            // These kinds are regular files the user can read. For the directory, the fifo, the
            // link and the file without permission, the save must succeed with the backup path
            // untouched.
            if (d.kind == Kind::Bytes || d.kind == Kind::VeryLarge) {
                // A damaged file: kept aside, and the previous main file is the backup now.
                EXPECT_TRUE(GoodWith(backup, "new|", false));
                ASSERT_EQ(kept.size(), 1u);
                EXPECT_TRUE(StillThere(d, kept[0]));
            } else {
                // Not a file that can be replaced, or unreadable: left alone, saved without it.
                EXPECT_TRUE(StillThere(d, backup));
                EXPECT_TRUE(kept.empty());
                EXPECT_TRUE(log.Has(LogType::Warning, "saving without a backup"));
            }
            ::chmod(backup.c_str(), 0600);
        }
    });
}

// The main file missing while a backup is there (deleted by hand): the backup loads.
TEST_F(PrefsDamage, AMissingMainFileLoadsTheBackup) {
    TempDir dir;
    WriteFile(dir / "prefs.txt.bak", GoodBackup());
    PlayerPrefs::SetDirectory(dir.path());
    EXPECT_EQ(PlayerPrefs::LoadedFrom(), PrefsSource::Backup);
    EXPECT_EQ(PlayerPrefs::GetString("record"), "old|");
    // Unlike a damaged main file, a missing one is not reported as a problem, even though the
    // backup had to be used.
    EXPECT_EQ(PlayerPrefs::LoadProblem(), "");
}

}  // namespace
