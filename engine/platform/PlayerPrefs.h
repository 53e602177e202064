#pragma once

#include <string>
#include <vector>

namespace engine {

enum class PrefsType { None, String, Int, Float };

// Where the values in memory came from at the last load. Salvaged: from the lines of a damaged
// file that still read.
enum class PrefsSource { Nothing, MainFile, Backup, Salvaged };

// The persistent key-value preferences store: strings, ints and floats by key, kept in one file
// in the user's data directory. Changes live in memory until Save; a normal end of the program
// saves what is still unsaved.
//
// Saving is crash-safe: the file is replaced in one step (see AtomicFile), the previous good
// file is kept as a backup (FilePath() + ".bak") and loaded when the main file is damaged, and
// a store equal to its file is not written again. The file format is described in PrefsFile.h.
//
// No save destroys a file that did not load. Only regular files are read (a fifo, a device or
// a directory counts as damaged, and so does a file above AtomicFile::kMaxReadBytes). A damaged
// main file is kept next to it under a dated name (prefs.txt.damaged-YYYYMMDD-HHMMSS) before
// the save replaces it; with no good backup, the lines of the damaged file that still read are
// loaded. A main file that exists but can't be read (no permission, an I/O error) is never
// written over: saves fail until it can be read. A backup that can't be written does not stop
// a save.
class PlayerPrefs {
public:
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static bool HasKey(const std::string& key);
    static PrefsType TypeOf(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the store to disk; false (and a log line) when that failed, in which case the
    // files on disk are as they were.
    static bool Save();
    // Every key, sorted.
    static std::vector<std::string> Keys();

    // Where the store lives: the directory holding its file. Setting it reloads from that
    // directory. Empty: the default data directory ($XDG_DATA_HOME/fizzmarket, else
    // ~/.local/share/fizzmarket).
    static void SetDirectory(const std::string& directory);
    static std::string Directory();
    // The path of the store's file, and of its backup.
    static std::string FilePath();
    static std::string BackupPath();
    // Forgets everything in memory and reads the file again.
    static void Reload();
    static PrefsSource LoadedFrom();
    // What was wrong with the files at the last load, one line; empty when the main file read
    // as it should (or nothing was stored yet).
    static std::string LoadProblem();
    // Keeps the store in memory only (tests): nothing is read or written.
    static void UseMemoryOnly();
};

}  // namespace engine
