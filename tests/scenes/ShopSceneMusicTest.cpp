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
// loop into the calm loop; a four-minute stage plays the shop loop again, as it always has.
// Either way the last seconds fade the music out.
TEST_F(ShopDay, ALongStageChainsItsMusicAShortOneRepeatsTheShopLoop) {
    struct Case {
        int stage;
        std::vector<std::string> music;
    };
    const Case cases[] = {
        {12, {"shop_day", "shop_calm"}},
        {2, {"shop_day", "shop_day"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        mixer.ClearRecord();
        Choose(0, c.stage);
        Load();
        const float first = AudioManager::manager->MusicSource->clip()->length();
        FramesFor(first + 0.5);
        EXPECT_EQ(MusicPlayed(mixer), c.music);

        round->TimeSecounds = 12;
        FramesFor(2.05 + 3.1);
        EXPECT_FALSE(AudioManager::manager->UpdateVolume);
        EXPECT_FLOAT_EQ(AudioManager::manager->MusicSource->volume(), 0.0f) << "faded out";
    }
}
