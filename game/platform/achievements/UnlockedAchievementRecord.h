#pragma once

#include <string>
#include <vector>

namespace Tarnwick::Platform::Achievements {

// The achievements unlocked on this machine, kept across runs so the menus can show them
// whatever the store says. The index ids are stored in the preferences store under their own
// key, in ascending order, separated by commas ("0,1,7"); the save record is not involved.
class UnlockedAchievementRecord {
public:
    static constexpr const char* KEY = "FizzmarketAchievements";

    // The stored ids, ascending, each once; entries that are not whole numbers are skipped.
    static std::vector<int> Read();
    static bool Contains(int indexId);
    // Adds the id and saves the preferences store; an id already there changes nothing.
    static void Add(int indexId);

    static std::vector<int> Parse(const std::string& text);
    static std::string Format(const std::vector<int>& indexIds);
};

}  // namespace Tarnwick::Platform::Achievements
