/*
 * Decides whether a binding passes a mask, ignoring letter case except in the id, and treating the
 * two ';' lists as sets that need one entry in common.
 */
#include "engine/input/InputBinding.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine {

namespace {
bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::vector<std::string_view> Groups(std::string_view s) {
    std::vector<std::string_view> out;
    while (!s.empty()) {
        // Empty pieces are dropped, so ";Gamepad;;Touch" yields "Gamepad" and "Touch". The views
        // point into the caller's string, which must outlive them.
        size_t semi = s.find(';');
        std::string_view g = s.substr(0, semi);
        if (!g.empty()) out.push_back(g);
        if (semi == std::string_view::npos) break;
        s.remove_prefix(semi + 1);
    }
    return out;
}
}  // namespace

bool InputBinding::Matches(const InputBinding& b) const {
    if (!path.empty() && !SameText(path, b.path)) return false;
    if (!action.empty() && !SameText(action, b.action)) return false;
    if (!name.empty() && !SameText(name, b.name)) return false;
    if (!id.empty() && id != b.id) return false;
    // A mask of separators alone, such as ";", is not empty yet yields no groups, so it matches no
    // binding.
    if (!groups.empty()) {
        auto mine = Groups(groups);
        auto theirs = Groups(b.groups);
        bool any = std::any_of(mine.begin(), mine.end(), [&](std::string_view g) {
            return std::any_of(theirs.begin(), theirs.end(), [&](std::string_view t) { return SameText(g, t); });
        });
        if (!any) return false;
    }
    return true;
}

}  // namespace engine
