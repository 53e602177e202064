#pragma once

#include <string>
#include <vector>

namespace engine {

// Where asset files ("assets/fonts/DejaVuSans.ttf") are found: as given (relative to the
// working directory), else below each search root of the running engine, in the order added,
// else in the game's assets folder that engine::Assets finds.
class AssetPath {
public:
    static void AddSearchRoot(const std::string& directory);
    static std::vector<std::string> searchRoots();
    // The first existing candidate, or the path unchanged when none exists.
    static std::string Resolve(const std::string& path);
    static bool Exists(const std::string& path);
};

}  // namespace engine
