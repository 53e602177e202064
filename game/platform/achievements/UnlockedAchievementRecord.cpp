/*
 * Keeps a set of ids as text in one preferences entry. Queries and additions parse that text
 * afresh, so there is no copy in memory to go stale. Parse() restores the sorted, duplicate-free
 * order that the binary searches in Contains() and Add() rely on.
 */
#include "game/platform/achievements/UnlockedAchievementRecord.h"

#include <algorithm>
#include <charconv>

#include "engine/platform/PlayerPrefs.h"

namespace Tarnwick::Platform::Achievements {

std::vector<int> UnlockedAchievementRecord::Read() {
    return Parse(engine::PlayerPrefs::GetString(KEY));
}

bool UnlockedAchievementRecord::Contains(int indexId) {
    const std::vector<int> ids = Read();
    return std::binary_search(ids.begin(), ids.end(), indexId);
}

void UnlockedAchievementRecord::Add(int indexId) {
    std::vector<int> ids = Read();
    const auto at = std::lower_bound(ids.begin(), ids.end(), indexId);
    if (at != ids.end() && *at == indexId) return;
    // Inserting at the lower bound keeps the order without a new sort: adding 5 to 0,1,7 stores
    // "0,1,5,7".
    ids.insert(at, indexId);
    engine::PlayerPrefs::SetString(KEY, Format(ids));
    engine::PlayerPrefs::Save();
}

std::vector<int> UnlockedAchievementRecord::Parse(const std::string& text) {
    std::vector<int> ids;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        int value = 0;
        const auto [ptr, ec] = std::from_chars(first, last, value);
        // The number must fill its whole field, so "7x", " 7", an empty field and a value too
        // large for int are all skipped.
        if (first != last && ec == std::errc() && ptr == last) ids.push_back(value);
        start = end + 1;
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

std::string UnlockedAchievementRecord::Format(const std::vector<int>& indexIds) {
    std::string out;
    for (int id : indexIds) {
        if (!out.empty()) out += ',';
        out += std::to_string(id);
    }
    return out;
}

}  // namespace Tarnwick::Platform::Achievements
