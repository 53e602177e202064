#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The game's read-only files (sprites, fonts, sounds, text tables) under one assets folder.
// The folder is, first found:
//   1. $FIZZMARKET_ASSETS, when set (it must be a directory);
//   2. "assets" in the executable's directory or in one of its parents, up to four levels up
//      (an installed game keeps assets/ next to the binary; a build tree such as
//      build/dev/app/ finds the source tree's assets/ three levels up).
// Paths given to Find and the readers are relative to that folder, with "/" between parts;
// absolute paths and ".." parts are refused.
class Assets {
public:
    static constexpr int kParentLevels = 4;

    // The assets folder; empty (and a logged error, once) when there is none.
    static std::string Root();
    // Uses `directory` as the folder from now on; empty goes back to the lookup above.
    static void SetRoot(const std::string& directory);

    // The full path of an existing asset file; empty and a logged error when missing.
    static std::string Find(const std::string& relativePath);
    static bool Exists(const std::string& relativePath);
    static std::optional<std::string> ReadText(const std::string& relativePath);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& relativePath);

    // The lookup itself, for a given executable directory and FIZZMARKET_ASSETS value.
    static std::string Locate(const std::string& executableDirectory, const char* environment);
    static std::string ExecutableDirectory();
};

}  // namespace engine
