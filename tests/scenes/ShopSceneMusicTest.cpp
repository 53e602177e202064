#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/presentation/AudioManager.h"
#include "game/round/GamePlayManager.h"
#include "tests/scenes/ShopDayFixture.h"

namespace {

std::vector<std::string> MusicPlayed(const engine::HeadlessMixer& mixer) {
    std::vector<std::string> out;
    for (const auto& p : mixer.plays()) {
        if (p.music) out.push_back(p.clip);
    }
    return out;
}

}  // namespace

// The shop scene picks the day's music by its stage: the long twelfth stage chains the shop
// loop into the calm loop; a four-minute stage plays the shop loop again, as it always has; a
// versus day's own track, swapped in at its start, repeats. The last seconds of a timed day
// fade the music out.
TEST_F(ShopDay, ALongStageChainsItsMusicAShortOneRepeatsTheShopLoop) {
    struct Case {
        int mode, stage, players;
        std::vector<std::string> music;
    };
    const Case cases[] = {
        {0, 12, 1, {"shop_day", "shop_calm"}},
        {0, 2, 1, {"shop_day", "shop_day"}},
        {2, 12, 2, {"shop_day", "versus", "versus"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        mixer.ClearRecord();
        Choose(c.mode, c.stage, c.players);
        Load();
        const float first = AudioManager::manager->MusicSource->clip()->length();
        FramesFor(first + 0.5);
        EXPECT_EQ(MusicPlayed(mixer), c.music);
        if (c.mode == 2) continue;  // a versus day has no clock

        round->TimeSecounds = 12;
        FramesFor(2.05 + 3.1);
        EXPECT_FALSE(AudioManager::manager->UpdateVolume);
        EXPECT_FLOAT_EQ(AudioManager::manager->MusicSource->volume(), 0.0f) << "faded out";
    }
}
