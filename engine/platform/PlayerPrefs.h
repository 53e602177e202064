#pragma once

#include <string>
#include <vector>

namespace engine {

// The persistent key-value preferences store: strings, ints and floats by key, kept in one file
// in the user's data directory. Changes live in memory until Save (or a clean shutdown).
class PlayerPrefs {
public:
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the store to disk; false (and a log line) when that failed.
    static bool Save();
    static std::vector<std::string> Keys();

    // Where the store lives: the directory holding its file. Setting it reloads from that
    // directory. Empty: the default data directory ($XDG_DATA_HOME/fizzmarket, else
    // ~/.local/share/fizzmarket).
    static void SetDirectory(const std::string& directory);
    static std::string Directory();
    // The path of the store's file.
    static std::string FilePath();
    // Forgets everything in memory and reads the file again.
    static void Reload();
    // Keeps the store in memory only (tests): nothing is read or written.
    static void UseMemoryOnly();
};

}  // namespace engine
