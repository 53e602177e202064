/*
 * Turns an asset path into one that exists on disk by trying candidates in a fixed order. The
 * search roots are held as a service of the current engine, so with no engine running there are
 * none and adding one does nothing. Each call checks the disk afresh, so files that appear later
 * are found.
 */
#include "engine/render/AssetPath.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/Assets.h"

namespace engine {

namespace {
struct AssetRoots {
    std::vector<std::string> roots;
};
// Reading passes false, so that a mere lookup does not create the service; only adding a root
// does.
AssetRoots* Roots(bool create) {
    Engine* e = Engine::TryCurrent();
    if (!e) return nullptr;
    if (auto* r = e->Service<AssetRoots>()) return r;
    return create ? e->SetService(std::make_shared<AssetRoots>()) : nullptr;
}
bool IsFile(const std::string& p) {
    std::error_code ec;
    // The error_code overload reports a failed check as false instead of throwing.
    return std::filesystem::is_regular_file(p, ec);
}
}  // namespace

void AssetPath::AddSearchRoot(const std::string& directory) {
    AssetRoots* r = Roots(true);
    if (!r || directory.empty()) return;
    if (std::find(r->roots.begin(), r->roots.end(), directory) == r->roots.end()) {
        r->roots.push_back(directory);
    }
}

std::vector<std::string> AssetPath::searchRoots() {
    AssetRoots* r = Roots(false);
    return r ? r->roots : std::vector<std::string>{};
}

std::string AssetPath::Resolve(const std::string& path) {
    if (path.empty() || IsFile(path)) return path;
    if (std::filesystem::path(path).is_absolute()) return path;
    if (AssetRoots* r = Roots(false)) {
        for (const std::string& root : r->roots) {
            // The path is joined whole here, keeping any leading "assets/".
            std::string candidate = (std::filesystem::path(root) / path).string();
            if (IsFile(candidate)) return candidate;
        }
    }
    // Last, the game's assets folder (engine::Assets: next to the binary or in the source tree).
    const std::string prefix = "assets/";
    // The assets root already stands for that folder, so "assets/fonts/a.ttf" is looked up there
    // as "fonts/a.ttf".
    const std::string relative = path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
    const std::string root = Assets::Root();
    if (!root.empty()) {
        std::string candidate = (std::filesystem::path(root) / relative).string();
        if (IsFile(candidate)) return candidate;
    }
    return path;
}

bool AssetPath::Exists(const std::string& path) { return IsFile(Resolve(path)); }

}  // namespace engine
