/*
 * Builds localisation files from an alias list and one content list per language. RunLocaCommand
 * works in two passes: the first reads the lists and composes the text of every target in memory,
 * the second writes the targets, and it starts only if the first had no failure. Messages for the
 * user go to stderr, while progress goes to the engine's log.
 */
#include "app/LocaCommand.h"

#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/platform/AtomicFile.h"
#include "game/menus/LocaFileFormat.h"

namespace {

constexpr const char* kUsage =
    "usage: fizzmarket loca build ALIASES CONTENT TARGET [CONTENT TARGET]...";
constexpr const char* kMarker = "@";
constexpr const char* kSeparator = "|";

int Usage(const std::string& message) {
    std::fprintf(stderr, "fizzmarket loca: %s (%s)\n", message.c_str(), kUsage);
    return 2;
}

void Problem(const std::string& message) {
    std::fprintf(stderr, "fizzmarket loca: %s\n", message.c_str());
}

// A missing file gets a message of its own; the other failures pass on the error text that Read
// filled in. Either way the path is named here, so callers only note the failure.
bool ReadList(const std::string& path, std::string& out) {
    std::string error;
    switch (engine::AtomicFile::Read(path, out, &error)) {
        case engine::AtomicFile::ReadResult::Ok:
            return true;
        case engine::AtomicFile::ReadResult::Missing:
            Problem(path + ": no such file");
            return false;
        case engine::AtomicFile::ReadResult::Failed:
        case engine::AtomicFile::ReadResult::NotRegular:
        case engine::AtomicFile::ReadResult::TooLarge:
            break;
    }
    Problem(path + ": " + error);
    return false;
}

// One pair from the command line; `file` stays empty until the first pass composes the target's
// text into it.
struct Job {
    std::string content;
    std::string target;
    std::string file;
};

}  // namespace

int RunLocaCommand(const std::vector<std::string>& words) {
    if (words.size() < 2 || words[1] != "build") return Usage("what should it do?");
    // Three words come before the pairs: 5 words leave one pair, while 6 leave three words, which
    // is refused.
    if (words.size() < 5 || (words.size() - 3) % 2 != 0) {
        return Usage("it needs an alias list and pairs of a content list and a target file");
    }
    std::string aliases;
    // A failed alias list doesn't stop the command yet, so unreadable content lists are reported
    // in the same run.
    bool ok = ReadList(words[2], aliases);
    std::vector<Job> jobs;
    for (size_t i = 3; i + 1 < words.size(); i += 2) jobs.push_back({words[i], words[i + 1], {}});
    // Read and compose every file first: one bad list leaves every target as it was.
    for (Job& job : jobs) {
        std::string contents;
        if (!ReadList(job.content, contents)) {
            ok = false;
            continue;
        }
        // After a failure the remaining lists are still read, to report those that can't be, but
        // no longer composed.
        if (!ok) continue;
        std::vector<std::string> problems;
        if (!LocaFileFormat::Compose(aliases, contents, kMarker, kSeparator, job.file, problems)) {
            for (const std::string& p : problems) Problem(job.content + ": " + p);
            ok = false;
        }
    }
    if (!ok) {
        engine::Debug::Log("LOCA: Failed to create loca file (Bad Lists).......");
        Problem("nothing was written");
        return 1;
    }
    for (const Job& job : jobs) {
        engine::Debug::Log("LOCA: Create loca file.......");
        std::string error;
        // The first failed write ends the command: targets before it already hold their new text,
        // those after it are untouched.
        if (!engine::AtomicFile::Write(job.target, job.file, &error)) {
            Problem(job.target + ": " + error);
            return 1;
        }
        engine::Debug::Log("LOCA: loca file created at......." + job.target);
    }
    return 0;
}
