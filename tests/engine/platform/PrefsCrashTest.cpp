#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PrefsFile.h"
#include "tests/engine/platform/PlatformTestSupport.h"
#include "tests/support/PrefsRecord.h"

using namespace engine;

namespace {

// Starts the writer on `dir` and waits until it is about to save; its pid, or -1.
pid_t StartWriter(const std::string& dir) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(ready[1], 1);
        ::close(ready[0]);
        ::execl(FM_PREFS_WRITER, FM_PREFS_WRITER, dir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ready[1]);
    char byte = 0;
    pollfd p{ready[0], POLLIN, 0};
    bool ok = ::poll(&p, 1, 5000) == 1 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    if (!ok) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

int CountTemporaries(const std::string& dir) {
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(dir)) {
        n += e.path().filename().string().find(".tmp.") != std::string::npos;
    }
    return n;
}

// A writer saving as fast as it can is killed at random moments, hundreds of times. After
// every kill the store holds one whole generation, never older than the one before; the
// backup is whole too.
TEST(PrefsCrash, AKilledWriterLeavesTheOldOrTheNewRecord) {
    TempDir dir;
    std::mt19937 rng(20240517);
    std::uniform_int_distribution<int> pause(0, 4000);  // microseconds
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    long long lastGen = 0;
    int kills = 0;
    // At least 60 kills however busy the machine is; more while the time lasts.
    while (kills < 400 && (kills < 60 || std::chrono::steady_clock::now() < deadline)) {
        pid_t pid = StartWriter(dir.path());
        ASSERT_GT(pid, 0) << "the writer did not start";
        ::usleep(static_cast<useconds_t>(pause(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own: " << status;
        ++kills;

        PlayerPrefs::SetDirectory(dir.path());
        if (PlayerPrefs::LoadedFrom() == PrefsSource::Nothing) {
            ASSERT_EQ(lastGen, 0) << "a saved store vanished after kill " << kills;
            continue;
        }
        ASSERT_EQ(PlayerPrefs::LoadedFrom(), PrefsSource::MainFile) << "kill " << kills;
        const long long gen = PlayerPrefs::GetInt("gen");
        ASSERT_GE(gen, lastGen) << "kill " << kills;
        ASSERT_EQ(PlayerPrefs::GetString("record"), PrefsRecord(gen)) << "kill " << kills;
        ASSERT_EQ(PlayerPrefs::GetFloat("tenth"), static_cast<float>(gen) / 10.0f);
        lastGen = gen;

        std::string backup;
        PrefsValues values;
        std::string error;
        if (std::filesystem::exists(PlayerPrefs::BackupPath())) {
            backup = platform_test::ReadFile(PlayerPrefs::BackupPath());
            ASSERT_TRUE(PrefsFile::Decode(backup, values, error)) << error;
        }
    }
    PlayerPrefs::UseMemoryOnly();
    EXPECT_GE(kills, 50);
    EXPECT_GT(lastGen, 0) << "no save ever finished";
    // Some kills landed in the middle of a write: they left their temporary files behind.
    EXPECT_GT(CountTemporaries(dir.path()), 0);
    std::printf("%d kills, %lld generations saved, %d interrupted writes\n", kills, lastGen,
                CountTemporaries(dir.path()));
}

}  // namespace
