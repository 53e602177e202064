/*
 * Resolves an asset path by probing the disk afresh on each call, and since filesystem errors go
 * into error codes, a failed probe moves the search on to the next place.
 */
#include "game/core/AssetPath.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The file below an "assets" folder in `dir` or in one of its parents.
std::string FindUpwards(fs::path dir, const std::string& relativePath) {
    std::error_code ec;
    while (!dir.empty()) {
        fs::path candidate = dir / "assets" / relativePath;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
        fs::path parent = dir.parent_path();
        // The root is its own parent, so the climb from /games/build ends after /assets instead of
        // looping forever.
        if (parent == dir) break;
        dir = parent;
    }
    return {};
}

}  // namespace

std::string FindAssetPath(const std::string& relativePath) {
    std::error_code ec;
    if (const char* root = std::getenv("FIZZMARKET_ASSETS"); root && *root) {
        // The variable names the assets folder itself, so no "assets" is added here.
        fs::path candidate = fs::path(root) / relativePath;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    if (fs::path cwd = fs::current_path(ec); !ec) {
        if (std::string found = FindUpwards(cwd, relativePath); !found.empty()) return found;
    }
    if (fs::path exe = fs::read_symlink("/proc/self/exe", ec); !ec) {
        if (std::string found = FindUpwards(exe.parent_path(), relativePath); !found.empty()) {
            return found;
        }
    }
    return {};
}
