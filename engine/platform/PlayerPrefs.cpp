#include "engine/platform/PlayerPrefs.h"

#include <cstdlib>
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

// Reads one file of the store; true with `out` filled when it is whole.
bool LoadFile(const std::string& path, PrefsValues& out, bool& existed) {
    std::string text, error;
    existed = false;
    switch (AtomicFile::Read(path, text, &error)) {
        case AtomicFile::ReadResult::Missing:
            return false;
        case AtomicFile::ReadResult::Failed:
            existed = true;
            Debug::LogWarning("PlayerPrefs: " + error);
            return false;
        case AtomicFile::ReadResult::Ok:
            break;
    }
    existed = true;
    if (PrefsFile::Decode(text, out, error)) return true;
    Debug::LogWarning("PlayerPrefs: " + path + " is damaged (" + error + ")");
    return false;
}

void EnsureLoaded() {
    Store& s = S();
    if (s.loaded) return;
    s.loaded = true;
    s.dirty = false;
    s.values.clear();
    s.source = PrefsSource::Nothing;
    if (s.memoryOnly) return;
    InstallExitHook();
    bool mainExisted = false, backupExisted = false;
    if (LoadFile(PlayerPrefs::FilePath(), s.values, mainExisted)) {
        s.source = PrefsSource::MainFile;
        return;
    }
    if (LoadFile(PlayerPrefs::BackupPath(), s.values, backupExisted)) {
        s.source = PrefsSource::Backup;
        if (mainExisted) {
            Debug::LogWarning("PlayerPrefs: using the backup " + PlayerPrefs::BackupPath());
        }
        return;
    }
    if (mainExisted || backupExisted) {
        Debug::LogError("PlayerPrefs: no readable preferences in " + PlayerPrefs::Directory() +
                        "; starting empty");
    }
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
    const std::string path = FilePath();
    std::error_code ec;
    std::filesystem::create_directories(Directory(), ec);
    if (ec) {
        Debug::LogError("PlayerPrefs: can't create " + Directory() + ": " + ec.message());
        return false;
    }
    std::string current, error;
    const AtomicFile::ReadResult read = AtomicFile::Read(path, current, &error);
    if (read == AtomicFile::ReadResult::Ok && current == content) {
        s.dirty = false;  // the file already says this: leave it alone
        return true;
    }
    // The file about to be replaced becomes the backup, if it is a good one; a damaged file
    // never replaces a good backup.
    PrefsValues previous;
    if (read == AtomicFile::ReadResult::Ok && PrefsFile::Decode(current, previous, error)) {
        if (!AtomicFile::Write(BackupPath(), current, &error)) {
            Debug::LogError("PlayerPrefs: couldn't save: " + error);
            return false;
        }
    }
    if (!AtomicFile::Write(path, content, &error)) {
        Debug::LogError("PlayerPrefs: couldn't save: " + error);
        return false;
    }
    AtomicFile::RemoveStaleTemporaries(path, kStaleTemporarySeconds);
    AtomicFile::RemoveStaleTemporaries(BackupPath(), kStaleTemporarySeconds);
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

void PlayerPrefs::UseMemoryOnly() {
    S().memoryOnly = true;
    S().values.clear();
    S().loaded = true;
    S().dirty = false;
    S().source = PrefsSource::Nothing;
}

}  // namespace engine
