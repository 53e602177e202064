#pragma once

#include <string>
#include <vector>

// Which music files a scene plays, in playing order (asset paths). The audio manager chains
// them: when one ends the next starts, and after the last the first comes round again.
struct MusicPlaylist {
    // A day whose clock runs longer than this many seconds is a long day.
    static constexpr int kLongDaySeconds = 420;

    static std::vector<std::string> Menu();
    // A short day keeps to the one bright shop loop; a long day takes turns between it, the
    // calm loop and the second shop loop, the calm one between the bright ones.
    static std::vector<std::string> ShopDay(bool longDay);
    // Whether a shop day is long: an endless day always is, a versus day never (its own track
    // replaces the shop music), any other day when its stage runs without a time limit
    // (`stageSeconds` -1) or longer than kLongDaySeconds. A stage time of 0 is a day outside
    // the story (no stage chosen): short.
    static bool IsLongDay(int gameMode, int stageSeconds);
};
