/*
 * Mirrors the engine's log into a size-limited file. Open prepares the file and registers
 * WriteLine as a log sink; from then on each message arrives there and is appended, with Rotate
 * called first when the line would not fit. All functions share one process-wide State, and Close
 * undoes both the sink and the descriptor.
 */
#include "engine/platform/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Debug.h"

namespace engine {

namespace {

struct State {
    int fd = -1;
    // Handle from Debug::AddSink; 0 means none is registered.
    int sink = 0;
    std::string path;
    std::size_t size = 0;
    std::size_t limit = LogFile::kDefaultLimit;
};

// Never destroyed: the log may still be written while the program's statics go away.
State& St() {
    static State* s = new State;
    return *s;
}

int OpenAppend(const std::string& path, std::size_t& size) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    struct stat st {};
    size = ::fstat(fd, &st) == 0 ? static_cast<std::size_t>(st.st_size) : 0;
    return fd;
}

void Rotate(State& s) {
    ::close(s.fd);
    s.fd = -1;
    const std::string old = s.path + ".1";
    ::rename(s.path.c_str(), old.c_str());
    // If this open fails, fd is negative and WriteLine drops lines instead of writing them.
    s.fd = ::open(s.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    s.size = 0;
}

void WriteLine(LogType type, const std::string& message) {
    State& s = St();
    if (s.fd < 0) return;
    std::string line = type == LogType::Warning ? "Warning: "
                       : type == LogType::Error ? "Error: "
                                                : "";
    line += message;
    line += '\n';
    // With a limit of 100 and 90 bytes used, a 15-byte line rotates and a 10-byte line still fits.
    // An empty file is never rotated, so a line longer than the limit is written whole.
    if (s.size > 0 && s.size + line.size() > s.limit) Rotate(s);
    if (s.fd < 0) return;
    const char* p = line.data();
    std::size_t left = line.size();
    // write may take only part of the line, so the loop goes on with the rest.
    while (left > 0) {
        ssize_t n = ::write(s.fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // a full disk: the line is lost, the game goes on
        p += n;
        left -= static_cast<std::size_t>(n);
        s.size += static_cast<std::size_t>(n);
    }
}

}  // namespace

bool LogFile::Open(const std::string& directory, std::size_t limitBytes) {
    // Drops the earlier sink first, or reopening would write each message twice.
    Close();
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    State& s = St();
    s.path = directory + "/fizzmarket.log";
    s.limit = limitBytes > 0 ? limitBytes : kDefaultLimit;
    s.fd = OpenAppend(s.path, s.size);
    if (s.fd < 0) {
        // Taken before any other call can change errno.
        const std::string why = std::strerror(errno);
        const std::string path = s.path;
        s.path.clear();
        Debug::LogError("Log file: can't open " + path + ": " + why);
        return false;
    }
    if (s.size > s.limit) Rotate(s);
    s.sink = Debug::AddSink(WriteLine);
    return true;
}

void LogFile::Close() {
    State& s = St();
    // The sink goes before the descriptor, so no message is sent to a closed file.
    if (s.sink) Debug::RemoveSink(s.sink);
    s.sink = 0;
    if (s.fd >= 0) ::close(s.fd);
    s.fd = -1;
    s.path.clear();
    s.size = 0;
}

bool LogFile::IsOpen() {
    return St().fd >= 0;
}

std::string LogFile::Path() {
    return St().path;
}

}  // namespace engine
