/*
 * Turns asset paths into full paths under one folder and reads the files there. ReadBytes goes
 * through ReadText, which goes through Find, which takes the folder from Root; Root runs Locate at
 * first use and keeps the result until SetRoot replaces or clears it. Failures are logged and come
 * back as an empty string or no value, so callers test the result and catch nothing.
 */
#include "engine/platform/Assets.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/platform/AtomicFile.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

struct State {
    std::string root;
    // Kept apart from root so that a lookup that found nothing is remembered too.
    bool resolved = false;
};

State& St() {
    static State s;
    return s;
}

// The error_code overload doesn't throw for file system errors; a path that can't be examined
// counts as no directory.
bool IsDirectory(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// A relative path that stays inside the assets folder.
bool SafeRelative(const std::string& relativePath) {
    if (relativePath.empty() || relativePath[0] == '/') return false;
    // Compares whole parts, not substrings: "fonts/a..b.ttf" passes, while "fonts/../a.ttf" is
    // refused even though it would end up inside the folder.
    for (const auto& part : fs::path(relativePath)) {
        if (part == "..") return false;
    }
    return true;
}

// For a path given in another style, the name it has inside the assets folder, as a hint:
// "assets/fonts/A.ttf" and "<root>/fonts/A.ttf" are both "fonts/A.ttf".
std::string Hint(const std::string& path, const std::string& root) {
    std::string inside;
    const std::string prefix = "assets/";
    if (path.rfind(prefix, 0) == 0) {
        inside = path.substr(prefix.size());
    } else if (!root.empty() && fs::path(path).is_absolute()) {
        // A path outside the root comes out with a leading "..": with root "/g/assets", "/g/x.png"
        // becomes "../x.png" and gets no hint.
        const fs::path relative = fs::path(path).lexically_normal().lexically_relative(root);
        if (!relative.empty() && *relative.begin() != "..") inside = relative.generic_string();
    }
    std::error_code ec;
    // The hint is given only for a file that exists, so the message doesn't send the reader to a
    // second missing path.
    if (inside.empty() || root.empty() || !fs::is_regular_file(fs::path(root) / inside, ec)) {
        return "";
    }
    return "; it is '" + inside + "' in the assets folder";
}

}  // namespace

std::string Assets::ExecutableDirectory() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "";
    return exe.parent_path().string();
}

std::string Assets::Locate(const std::string& executableDirectory, const char* environment) {
    // An empty variable counts as unset. A set but wrong one ends the lookup without trying the
    // parents, so the mistake shows instead of another folder being used silently.
    if (environment && *environment) {
        if (IsDirectory(environment)) return fs::path(environment).lexically_normal().string();
        Debug::LogError(std::string("Assets: FIZZMARKET_ASSETS is not a directory: ") +
                        environment);
        return "";
    }
    if (executableDirectory.empty()) return "";
    fs::path dir = fs::path(executableDirectory).lexically_normal();
    if (!dir.has_filename() && dir.has_parent_path()) dir = dir.parent_path();  // "a/b/"
    // Level 0 is the directory itself, so up to five directories are tried. From /p/build/dev/app,
    // the folder /p/assets is found at level 3.
    for (int level = 0; level <= kParentLevels; ++level) {
        fs::path candidate = dir / "assets";
        if (IsDirectory(candidate)) return candidate.string();
        // The file system root is its own parent, so the climb ends there.
        if (!dir.has_parent_path() || dir.parent_path() == dir) break;
        dir = dir.parent_path();
    }
    return "";
}

std::string Assets::Root() {
    State& s = St();
    if (!s.resolved) {
        // Set before the lookup, so a failure is neither retried nor logged again on later calls.
        s.resolved = true;
        s.root = Locate(ExecutableDirectory(), std::getenv("FIZZMARKET_ASSETS"));
        if (s.root.empty()) {
            Debug::LogError(
                "Assets: no assets folder (set FIZZMARKET_ASSETS, or keep assets/ "
                "next to the program)");
        }
    }
    return s.root;
}

void Assets::SetRoot(const std::string& directory) {
    St().root = directory;
    // An empty directory clears the flag, and the next Root call repeats the lookup.
    St().resolved = !directory.empty();
}

std::string Assets::Find(const std::string& relativePath) {
    if (!SafeRelative(relativePath)) {
        Debug::LogError("Assets: refused the path '" + relativePath +
                        "' (asset paths are relative and stay inside the assets folder" +
                        Hint(relativePath, Root()) + ")");
        return "";
    }
    const std::string root = Root();
    if (root.empty()) {
        Debug::LogError("Assets: can't find '" + relativePath + "': no assets folder");
        return "";
    }
    fs::path full = fs::path(root) / relativePath;
    std::error_code ec;
    // Only regular files count, so the name of a folder such as "fonts" is reported as missing.
    if (!fs::is_regular_file(full, ec)) {
        Debug::LogError("Assets: missing asset '" + relativePath + "' (looked in " + root +
                        Hint(relativePath, root) + ")");
        return "";
    }
    return full.string();
}

// Applies the same path and file tests as Find without logging a refused or missing path, which
// suits optional assets.
bool Assets::Exists(const std::string& relativePath) {
    if (!SafeRelative(relativePath)) return false;
    const std::string root = Root();
    std::error_code ec;
    return !root.empty() && fs::is_regular_file(fs::path(root) / relativePath, ec);
}

std::optional<std::string> Assets::ReadText(const std::string& relativePath) {
    const std::string path = Find(relativePath);
    // Find has already logged the reason.
    if (path.empty()) return std::nullopt;
    std::string text, error;
    if (AtomicFile::Read(path, text, &error) != AtomicFile::ReadResult::Ok) {
        Debug::LogError("Assets: can't read '" + relativePath + "': " + error);
        return std::nullopt;
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Assets::ReadBytes(const std::string& relativePath) {
    auto text = ReadText(relativePath);
    if (!text) return std::nullopt;
    // Copies by length, so zero bytes inside the file survive, and a negative char maps to its
    // byte value: -1 becomes 255.
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

}  // namespace engine
