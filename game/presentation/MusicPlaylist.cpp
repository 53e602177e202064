/*
 * Picks track lists for the menu and the shop, the latter by a day length that depends on mode
 * first and stage time second.
 */
#include "game/presentation/MusicPlaylist.h"

namespace {

// Game modes as the save record keeps them.
constexpr int kVersusMode = 2;
constexpr int kEndlessMode = 3;

}  // namespace

std::vector<std::string> MusicPlaylist::Menu() {
    return {"audio/music/menu.wav"};
}

std::vector<std::string> MusicPlaylist::ShopDay(bool longDay) {
    if (!longDay) return {"audio/music/shop_day.wav"};
    // The calm loop is listed twice so the wrap from last to first alternates too.
    return {"audio/music/shop_day.wav", "audio/music/shop_calm.wav", "audio/music/shop_day_b.wav",
            "audio/music/shop_calm.wav"};
}

bool MusicPlaylist::IsLongDay(int gameMode, int stageSeconds) {
    if (gameMode == kEndlessMode) return true;
    if (gameMode == kVersusMode) return false;
    // Exactly 420 seconds is still short; 421 is long.
    return stageSeconds < 0 || stageSeconds > kLongDaySeconds;
}
