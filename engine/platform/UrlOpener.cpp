/*
 * Checks a web address and starts a program with it, without waiting for that program to end. Open
 * runs IsAllowed first, then finds the program's path, and only then forks. The address is passed
 * as one argument of execv, with no shell in between. A pipe that closes on exec carries the
 * result back: end of file means the program started, an errno means it didn't.
 */
#include "engine/platform/UrlOpener.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

// `prefix` must be in lower case, as only `s` is lowered.
bool StartsWithNoCase(const std::string& s, const char* prefix) {
    size_t n = std::strlen(prefix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

bool Executable(const std::string& path) {
    struct stat st {};
    // Directories can carry the execute permission too, hence the test for a regular file.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// The program's full path: as given when it names a path, else searched along PATH. Done
// before forking, so the child only has to exec.
std::string FindProgram(const std::string& program) {
    if (program.find('/') != std::string::npos) return Executable(program) ? program : "";
    const char* env = std::getenv("PATH");
    std::string path = env && *env ? env : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (true) {
        size_t colon = path.find(':', start);
        std::string dir = path.substr(start, colon == std::string::npos ? colon : colon - start);
        // An empty entry in PATH stands for the current directory.
        if (dir.empty()) dir = ".";
        std::string candidate = dir + "/" + program;
        if (Executable(candidate)) return candidate;
        if (colon == std::string::npos) return "";
        start = colon + 1;
    }
}

}  // namespace

bool UrlOpener::IsAllowed(const std::string& address, std::string* reason) {
    auto no = [reason](const char* why) {
        if (reason) *reason = why;
        return false;
    };
    size_t rest = 0;
    if (StartsWithNoCase(address, "https://"))
        rest = 8;
    else if (StartsWithNoCase(address, "http://"))
        rest = 7;
    else
        return no("only http and https addresses are opened");
    for (char ch : address) {
        auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F) return no("the address holds spaces or control characters");
    }
    // The authority runs to the first '/', '?' or '#'; its host is what is left without the
    // user part and the port.
    size_t end = address.find_first_of("/?#", rest);
    std::string authority = address.substr(rest, end == std::string::npos ? end : end - rest);
    // The last '@' ends the user part, so "user@host:80" leaves "host:80", and the port is cut off
    // below.
    if (size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    std::string host = authority;
    // An IPv6 host such as "[::1]:80" has colons of its own, so it isn't cut at the first one;
    // only empty or unclosed brackets are refused.
    if (!host.empty() && host[0] == '[') {
        size_t close = host.find(']');
        if (close == std::string::npos || close == 1) return no("the address has no host");
    } else if (size_t colon = host.find(':'); colon != std::string::npos) {
        host.erase(colon);
    }
    if (host.empty()) return no("the address has no host");
    return true;
}

bool UrlOpener::Open(const std::string& program, const std::string& address, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::string reason;
    if (!IsAllowed(address, &reason)) return fail(reason);
    const std::string path = FindProgram(program);
    if (path.empty()) return fail("can't find the program '" + program + "'");

    // Everything the child needs is ready before the fork.
    std::string arg0 = program, arg1 = address;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return fail(std::string("pipe: ") + std::strerror(errno));

    // Fork twice so the opener is not our child: nobody has to wait for the browser.
    pid_t child = ::fork();
    if (child < 0) {
        // Saved first, because close may change errno.
        int err = errno;
        ::close(report[0]);
        ::close(report[1]);
        return fail(std::string("fork: ") + std::strerror(err));
    }
    if (child == 0) {
        ::close(report[0]);
        // The middle process exits right after this fork, so the parent's waitpid returns soon,
        // however long the opener runs.
        pid_t opener = ::fork();
        if (opener == 0) {
            ::setsid();
            ::execv(path.c_str(), argv);
            // Reached only when execv failed, since it doesn't return on success.
            int err = errno;
            [[maybe_unused]] ssize_t n = ::write(report[1], &err, sizeof err);
            ::_exit(127);
        }
        ::_exit(opener < 0 ? 1 : 0);
    }
    ::close(report[1]);
    int status = 0;
    pid_t waited;
    do {
        waited = ::waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    // Exit status 0 says the second fork worked. If waitpid itself failed there is no status to
    // judge by, and the pipe alone decides.
    bool forked = waited < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The pipe closes at a successful exec; otherwise the opener sends its errno.
    int execError = 0;
    // The parent closed its own write end above; with that still open, this read would wait
    // forever after a successful exec.
    ssize_t got;
    do {
        got = ::read(report[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (!forked) return fail("couldn't start '" + path + "'");
    if (got == static_cast<ssize_t>(sizeof execError)) {
        return fail("couldn't start '" + path + "': " + std::strerror(execError));
    }
    // The program was started; whether it managed to show the address is not known here.
    return true;
}

}  // namespace engine
