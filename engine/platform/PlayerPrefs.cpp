#include "engine/platform/PlayerPrefs.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <variant>

#include "engine/core/Debug.h"

namespace engine {

namespace {

using Value = std::variant<std::string, int, float>;

// The store is process-wide, like the file it mirrors.
struct Store {
    std::map<std::string, Value> values;
    std::string directory;
    bool loaded = false;
    bool memoryOnly = false;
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

std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else out += c;
    }
    return out;
}

std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char n = s[++i];
            out += n == 'n' ? '\n' : n == 't' ? '\t' : n;
        } else {
            out += s[i];
        }
    }
    return out;
}

void EnsureLoaded() {
    Store& s = S();
    if (s.loaded) return;
    s.loaded = true;
    s.values.clear();
    if (s.memoryOnly) return;
    std::ifstream in(PlayerPrefs::FilePath());
    if (!in) return;
    std::string line;
    while (std::getline(in, line)) {
        // key \t type \t value
        size_t a = line.find('\t');
        size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos) continue;
        std::string key = Unescape(line.substr(0, a));
        std::string type = line.substr(a + 1, b - a - 1);
        std::string raw = Unescape(line.substr(b + 1));
        if (type == "s") {
            s.values[key] = raw;
        } else if (type == "i") {
            s.values[key] = std::atoi(raw.c_str());
        } else if (type == "f") {
            s.values[key] = std::strtof(raw.c_str(), nullptr);
        }
    }
}

}  // namespace

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    EnsureLoaded();
    S().values[key] = value;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    EnsureLoaded();
    auto it = S().values.find(key);
    if (it == S().values.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    EnsureLoaded();
    S().values[key] = value;
}

int PlayerPrefs::GetInt(const std::string& key, int fallback) {
    EnsureLoaded();
    auto it = S().values.find(key);
    if (it == S().values.end()) return fallback;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    EnsureLoaded();
    S().values[key] = value;
}

float PlayerPrefs::GetFloat(const std::string& key, float fallback) {
    EnsureLoaded();
    auto it = S().values.find(key);
    if (it == S().values.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    EnsureLoaded();
    return S().values.count(key) > 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    EnsureLoaded();
    S().values.erase(key);
}

void PlayerPrefs::DeleteAll() {
    EnsureLoaded();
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
    std::ostringstream out;
    for (auto& [k, v] : s.values) {
        out << Escape(k) << '\t';
        if (auto* str = std::get_if<std::string>(&v)) {
            out << "s\t" << Escape(*str);
        } else if (auto* i = std::get_if<int>(&v)) {
            out << "i\t" << *i;
        } else {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(std::get<float>(v)));
            out << "f\t" << buf;
        }
        out << '\n';
    }
    std::error_code ec;
    std::filesystem::create_directories(Directory(), ec);
    const std::string path = FilePath();
    const std::string tmp = path + ".tmp";
    {
        std::ofstream f(tmp, std::ios::trunc);
        f << out.str();
        if (!f.flush()) {
            Debug::LogError("PlayerPrefs: couldn't write " + tmp);
            return false;
        }
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        Debug::LogError("PlayerPrefs: couldn't replace " + path + ": " + ec.message());
        return false;
    }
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

std::string PlayerPrefs::FilePath() { return Directory() + "/prefs.txt"; }

void PlayerPrefs::Reload() {
    S().loaded = false;
    EnsureLoaded();
}

void PlayerPrefs::UseMemoryOnly() {
    S().memoryOnly = true;
    S().values.clear();
    S().loaded = true;
}

}  // namespace engine
