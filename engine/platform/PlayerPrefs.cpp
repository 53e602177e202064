#include "engine/platform/PlayerPrefs.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PrefsFile.h"

namespace engine {

namespace {

// Temporary files younger than this may belong to another process saving right now.
constexpr double kStaleTemporarySeconds = 600.0;

// The store is process-wide, like the file it mirrors.
struct Store {
    PrefsValues values;
    std::string directory;
    PrefsSource source = PrefsSource::Nothing;
    bool loaded = false;
    bool memoryOnly = false;
    bool dirty = false;  // changed since the last load or save
    bool exitHookInstalled = false;
    std::string problem;  // what was wrong with the files at the last load
};

Store& S() {
    static Store s;
    return s;
}

std::string DefaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/fizzmarket";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/fizzmarket";
    }
    return ".";
}

// A normal end of the program keeps what was not saved yet.
void SaveAtExit() {
    Store& s = S();
    if (s.loaded && !s.memoryOnly && s.dirty) PlayerPrefs::Save();
}

void InstallExitHook() {
    Store& s = S();
    if (s.exitHookInstalled) return;
    s.exitHookInstalled = true;
    // The log must outlive the hook, which may write to it: make sure it exists before the
    // hook is registered (statics go away in the reverse order of their creation).
    Debug::RemoveSink(0);
    std::atexit(SaveAtExit);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What one file of the store holds.
struct Examined {
    enum class State { Missing, Good, Damaged, Unreadable };
    State state = State::Missing;
    bool regular = false;  // a regular file (so its bytes can be kept by a link)
    std::string bytes;     // what it holds, when it could be read
    std::string why;       // for Damaged and Unreadable
};

// Reads `path`; with `values`, a good file's values land there, otherwise it is only checked.
Examined Examine(const std::string& path, PrefsValues* values) {
    Examined e;
    std::string error;
    switch (AtomicFile::Read(path, e.bytes, &error)) {
        case AtomicFile::ReadResult::Missing:
            return e;
        case AtomicFile::ReadResult::Failed:
            e.state = Examined::State::Unreadable;
            e.why = error;
            return e;
        case AtomicFile::ReadResult::NotRegular:
            e.state = Examined::State::Damaged;
            e.why = NameOf(path) + " is not a regular file";
            return e;
        case AtomicFile::ReadResult::TooLarge:
            e.state = Examined::State::Damaged;
            e.regular = true;
            e.why = NameOf(path) + " is too large (" + error + ")";
            return e;
        case AtomicFile::ReadResult::Ok:
            break;
    }
    e.regular = true;
    const bool good =
        values ? PrefsFile::Decode(e.bytes, *values, error) : PrefsFile::Check(e.bytes, error);
    if (good) {
        e.state = Examined::State::Good;
    } else {
        e.state = Examined::State::Damaged;
        e.why = NameOf(path) + " is damaged (" + error + ")";
    }
    return e;
}

// A name next to `path`: path.damaged-YYYYMMDD-HHMMSS, with -N added for the N-th try.
std::string AsideName(const std::string& path, int attempt) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name = path + ".damaged-" + stamp;
    if (attempt > 1) name += "-" + std::to_string(attempt);
    return name;
}

// Keeps what is at `path` under a dated name next to it, so that writing `path` loses
// nothing: a regular file gets a second name (a hard link, or a copy where the file system has
// no links), anything else is moved. Never replaces a file already there.
bool KeepAside(const std::string& path, const Examined& e, std::string& aside, std::string& error) {
    for (int attempt = 1; attempt <= 100; ++attempt) {
        aside = AsideName(path, attempt);
        int rc = 0;
        if (e.regular) {
            rc = ::link(path.c_str(), aside.c_str());
            if (rc != 0 && errno != EEXIST && !e.bytes.empty()) {
                std::error_code ec;
                if (std::filesystem::exists(aside, ec)) continue;
                return AtomicFile::Write(aside, e.bytes, &error);
            }
        }
        if (!e.regular || (rc != 0 && errno != EEXIST)) {
            rc = ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
        }
        if (rc == 0) return true;
        if (errno != EEXIST) {
            error = "can't keep it as " + aside + ": " + std::strerror(errno);
            return false;
        }
    }
    error = "no free name to keep it under";
    return false;
}

void EnsureLoaded() {
    Store& s = S();
    if (s.loaded) return;
    s.loaded = true;
    s.dirty = false;
    s.values.clear();
    s.problem.clear();
    s.source = PrefsSource::Nothing;
    if (s.memoryOnly) return;
    InstallExitHook();
    using State = Examined::State;
    const std::string mainPath = PlayerPrefs::FilePath(), backupPath = PlayerPrefs::BackupPath();
    const Examined main = Examine(mainPath, &s.values);
    if (main.state == State::Good) {
        s.source = PrefsSource::MainFile;
        return;
    }
    s.values.clear();
    const Examined backup = Examine(backupPath, &s.values);
    if (backup.state == State::Good) {
        s.source = PrefsSource::Backup;
        if (main.state == State::Missing) {
            Debug::LogWarning("PlayerPrefs: " + NameOf(mainPath) +
                              " is missing; using the backup " + backupPath);
            return;
        }
        s.problem = main.why + "; using the backup " + NameOf(backupPath);
    } else {
        s.values.clear();
        if (main.state == State::Missing && backup.state == State::Missing) return;
        std::string problem = main.state == State::Missing ? "" : main.why;
        if (backup.state != State::Missing) {
            problem += (problem.empty() ? "" : "; ") + backup.why;
        }
        // Nothing whole: every line that still reads, from the newer file that has any.
        for (const Examined* e : {&main, &backup}) {
            if (e->bytes.empty() || e->state != State::Damaged) continue;
            PrefsValues salvaged;
            int lost = 0;
            if (PrefsFile::Salvage(e->bytes, salvaged, lost) && !salvaged.empty()) {
                s.values = std::move(salvaged);
                s.source = PrefsSource::Salvaged;
                problem += "; salvaged " + std::to_string(s.values.size()) + " entries from " +
                           NameOf(e == &main ? mainPath : backupPath) + " (" +
                           std::to_string(lost) + " lines unreadable)";
                break;
            }
        }
        if (s.source == PrefsSource::Nothing) problem += "; nothing could be read";
        s.problem = problem;
    }
    if (main.state == State::Unreadable) {
        s.problem += "; saving is off until " + NameOf(mainPath) + " can be read";
    }
    Debug::LogError("PlayerPrefs: " + s.problem);
}

void Put(const std::string& key, PrefsValue value) {
    EnsureLoaded();
    S().values[key] = std::move(value);
    S().dirty = true;
}

template <class T>
T Get(const std::string& key, const T& fallback) {
    EnsureLoaded();
    auto it = S().values.find(key);
    if (it == S().values.end()) return fallback;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

}  // namespace

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    return Get<std::string>(key, fallback);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Put(key, value);
}

int PlayerPrefs::GetInt(const std::string& key, int fallback) {
    return Get<int>(key, fallback);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Put(key, value);
}

float PlayerPrefs::GetFloat(const std::string& key, float fallback) {
    return Get<float>(key, fallback);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    EnsureLoaded();
    return S().values.count(key) > 0;
}

PrefsType PlayerPrefs::TypeOf(const std::string& key) {
    EnsureLoaded();
    auto it = S().values.find(key);
    if (it == S().values.end()) return PrefsType::None;
    if (std::holds_alternative<std::string>(it->second)) return PrefsType::String;
    if (std::holds_alternative<int>(it->second)) return PrefsType::Int;
    return PrefsType::Float;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    EnsureLoaded();
    if (S().values.erase(key) > 0) S().dirty = true;
}

void PlayerPrefs::DeleteAll() {
    EnsureLoaded();
    if (!S().values.empty()) S().dirty = true;
    S().values.clear();
}

std::vector<std::string> PlayerPrefs::Keys() {
    EnsureLoaded();
    std::vector<std::string> keys;
    for (auto& [k, v] : S().values) keys.push_back(k);
    return keys;
}

bool PlayerPrefs::Save() {
    EnsureLoaded();
    Store& s = S();
    if (s.memoryOnly) return true;
    const std::string content = PrefsFile::Encode(s.values);
    const std::string path = FilePath(), backupPath = BackupPath();
    std::error_code ec;
    std::filesystem::create_directories(Directory(), ec);
    if (ec) {
        Debug::LogError("PlayerPrefs: can't create " + Directory() + ": " + ec.message());
        return false;
    }
    using State = Examined::State;
    const Examined main = Examine(path, nullptr);
    if (main.state == State::Good && main.bytes == content) {
        s.dirty = false;  // the file already says this: leave it alone
        return true;
    }
    // Never write over a file that did not load: what only it holds would be gone.
    if (main.state == State::Unreadable) {
        Debug::LogError("PlayerPrefs: not saving, " + main.why + "; it is left as it is");
        return false;
    }
    std::string error, aside;
    if (main.state == State::Damaged) {
        if (!KeepAside(path, main, aside, error)) {
            Debug::LogError("PlayerPrefs: not saving over " + main.why + ": " + error);
            return false;
        }
        Debug::LogWarning("PlayerPrefs: " + main.why + "; kept it as " + aside);
    }
    // The file about to be replaced becomes the backup when it is a good one; a damaged backup
    // is kept aside first. A backup that can't be written does not stop the save.
    if (main.state == State::Good) {
        const Examined backup = Examine(backupPath, nullptr);
        std::string problem;
        if (backup.state == State::Unreadable ||
            (backup.state == State::Damaged && !backup.regular)) {
            problem = backup.why;
        } else if (backup.state == State::Damaged && !KeepAside(backupPath, backup, aside, error)) {
            problem = backup.why + ", " + error;
        } else if (!AtomicFile::Write(backupPath, main.bytes, &error)) {
            problem = error;
        }
        if (!problem.empty()) Debug::LogWarning("PlayerPrefs: saving without a backup: " + problem);
    }
    if (!AtomicFile::Write(path, content, &error)) {
        Debug::LogError("PlayerPrefs: couldn't save: " + error);
        return false;
    }
    AtomicFile::RemoveStaleTemporaries(path, kStaleTemporarySeconds);
    AtomicFile::RemoveStaleTemporaries(backupPath, kStaleTemporarySeconds);
    s.dirty = false;
    return true;
}

void PlayerPrefs::SetDirectory(const std::string& directory) {
    S().directory = directory;
    S().memoryOnly = false;
    Reload();
}

std::string PlayerPrefs::Directory() {
    return S().directory.empty() ? DefaultDirectory() : S().directory;
}

std::string PlayerPrefs::FilePath() {
    return Directory() + "/prefs.txt";
}

std::string PlayerPrefs::BackupPath() {
    return FilePath() + ".bak";
}

void PlayerPrefs::Reload() {
    S().loaded = false;
    EnsureLoaded();
}

PrefsSource PlayerPrefs::LoadedFrom() {
    EnsureLoaded();
    return S().source;
}

std::string PlayerPrefs::LoadProblem() {
    EnsureLoaded();
    return S().problem;
}

void PlayerPrefs::UseMemoryOnly() {
    S().memoryOnly = true;
    S().values.clear();
    S().loaded = true;
    S().dirty = false;
    S().source = PrefsSource::Nothing;
    S().problem.clear();
}

}  // namespace engine
