/*
 * Helpers for the platform tests: whole-file reading and writing, and running a program with its
 * output collected through files in a scratch folder.
 */
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace platform_test {

// The scratch folder is the shared one (tests/support/TempDir.h), under its old name here too.
using ::TempDir;

// Reads the bytes unchanged. A file that can't be opened gives an empty string, the same as an
// empty file.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces what the file held. Its folder must exist already, as a stream doesn't create one.
inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}


struct ProcessResult {
    // Stays -1 until the program has been waited for.
    int code = -1;
    std::string out;
    std::string err;
};

// Runs a program directly (no shell) and collects its exit code and output.
inline ProcessResult RunProcess(const std::vector<std::string>& argv) {
    TempDir io;
    // Output goes to files and not pipes, so a program that prints a lot can't block while the
    // parent waits for its end.
    const std::string outPath = io / "out", errPath = io / "err";
    pid_t pid = ::fork();
    if (pid == 0) {
        int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(err, 2);
        std::vector<char*> args;
        // execv takes pointers to non-const characters but doesn't change them. args[0] must be a
        // path, since execv doesn't search PATH.
        for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ProcessResult r;
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A death by signal gives 128 plus its number, such as 137 for SIGKILL; 127 also stands for a
    // program that couldn't be started.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = ReadFile(outPath);
    r.err = ReadFile(errPath);
    return r;
}

}  // namespace platform_test
