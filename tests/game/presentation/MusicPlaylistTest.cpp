/*
 * Plays shop days on a headless mixer and checks which music clips start, in what order and with
 * what gap between them. A test picks a mode and a stage, builds the manager and runs frames, then
 * reads the mixer's record of plays back as a list of music only. The last test needs no scene: it
 * checks the rule that sorts days into long and short, which decides the playlist the others see.
 */
#include "game/presentation/MusicPlaylist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/round/StoryManager.h"
#include "tests/game/presentation/AudioSceneFixture.h"

namespace {

// A shop day's audio manager as the shop scene builds it, for a game mode and story stage.
class ShopMusic : public AudioScene {
protected:
    // CurrentStage is static and outlives the scene, so it goes back to 0 here; otherwise the next
    // test would start with this one's stage.
    void TearDown() override {
        StoryManager::CurrentStage = 0;
        AudioScene::TearDown();
    }
    // Mode and stage are set before Build because callers read the manager's Musics straight after
    // it, before a frame has run.
    AudioManager* ShopDay(int mode, int stage) {
        SaveFileManager::SetIntAtIndex(mode, SAVECONSTS::PRESET_MODE);
        StoryManager::CurrentStage = stage;
        return Build(SceneMusic::ShopDay);
    }
    // The music that started, in order.
    std::vector<engine::HeadlessMixer::PlayRecord> MusicPlays() const {
        std::vector<engine::HeadlessMixer::PlayRecord> out;
        for (const auto& p : mixer.plays()) {
            if (p.music) out.push_back(p);
        }
        return out;
    }
    static std::vector<std::string> Names(
        const std::vector<std::shared_ptr<engine::AudioClip>>& v) {
        std::vector<std::string> out;
        // A null clip becomes a readable entry, so a gap shows up as a failed comparison instead
        // of a crash.
        for (const auto& c : v) out.push_back(c ? c->name : "(none)");
        return out;
    }
};

// The calm loop stands at both index 1 and index 3, so a lap is four plays of three different
// clips.
const std::vector<std::string> kLongDay = {"shop_day", "shop_calm", "shop_day_b", "shop_calm"};

}  // namespace

TEST_F(ShopMusic, ALongStagesDayChainsTheLoopsInTurnWithoutAGap) {
    AudioManager* m = ShopDay(0, 12);  // the story's 25-minute stage
    ASSERT_EQ(Names(m->Musics), kLongDay);
    // A lap adds up all four entries, the calm loop twice. One lap and 60 frames more lets four
    // plays end and a fifth begin, which is the first clip again.
    float lap = 0.0f;
    for (const auto& clip : m->Musics) lap += clip->length();
    Frames(FramesFor(lap) + 60);

    const auto plays = MusicPlays();
    ASSERT_EQ(plays.size(), 5u);
    for (size_t i = 0; i < plays.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plays[i].clip, kLongDay[i % kLongDay.size()]) << "and round again to the first";
        EXPECT_FLOAT_EQ(plays[i].volume, 0.3f) << "music at three tenths of the music volume";
        if (i == 0) continue;
        // Over without stopped means that the clip ran out by itself and was not cut off by the
        // next one.
        EXPECT_TRUE(plays[i - 1].over && !plays[i - 1].stopped) << "each loop plays to its end";
        EXPECT_EQ(plays[i].startFrame, plays[i - 1].endFrame) << "the next starts at once";
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ShopMusic, EachDayGetsItsPlaylistAndAShortDayKeepsToTheShopLoop) {
    const std::vector<std::string> shortDay = {"shop_day"};
    struct Case {
        const char* what;
        int mode, stage;
        std::vector<std::string> music;
    };
    const Case cases[] = {
        {"story, first stage (3 minutes)", 0, 1, shortDay},
        {"story, fifth stage (7 minutes: still short)", 0, 5, shortDay},
        {"co-operative, eleventh stage (3 minutes)", 1, 11, shortDay},
        {"story, seventh stage (15 minutes)", 0, 7, kLongDay},
        {"co-operative, twelfth stage (25 minutes)", 1, 12, kLongDay},
        {"story past the last stage (no time limit)", 0, 13, kLongDay},
        {"endless", 3, 2, kLongDay},
        {"versus: its own track takes over", 2, 12, shortDay},
        {"no stage chosen", 0, 0, shortDay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioManager* m = ShopDay(c.mode, c.stage);
        EXPECT_EQ(Names(m->Musics), c.music);
        ASSERT_NE(m->MusicSource->clip(), nullptr);
        EXPECT_EQ(m->MusicSource->clip()->name, "shop_day") << "every day opens with it";
        // The manager is destroyed and a frame run before the next case builds its own, so the
        // cases don't share a scene with each other's managers.
        engine::Destroy(m->gameObject());
        Frames(1);
    }
    // A short day's loop repeats on its own, as it always has.
    mixer.ClearRecord();
    // Twice the clip's length and 30 frames cover two finished plays and the start of a third,
    // hence the count of three.
    AudioManager* m = ShopDay(0, 1);
    Frames(FramesFor(2.0f * m->MusicSource->clip()->length()) + 30);
    const auto plays = MusicPlays();
    ASSERT_EQ(plays.size(), 3u);
    for (const auto& p : plays) EXPECT_EQ(p.clip, "shop_day");
    EXPECT_EQ(plays[1].startFrame, plays[0].endFrame);
}

TEST_F(ShopMusic, AClipFromOutsideThePlaylistRepeatsAndTheFadeHoldsTheChain) {
    // Mode 3 makes stage 1 a long day, so there is a chain here that a foreign clip could wrongly
    // fall into.
    AudioManager* m = ShopDay(3, 1);
    Frames(1);
    engine::AudioSource* music = m->MusicSource;
    // Somebody else (the versus manager) gives the music source a track of its own.
    auto own = engine::AudioClip::LoadMusic(engine::Assets::Find("audio/music/menu.wav"));
    ASSERT_NE(own, nullptr);
    music->set_clip(own);
    music->Play();
    Frames(FramesFor(own->length()) + 30);
    auto plays = MusicPlays();
    // The three plays are the opening shop loop, the track set by hand and its first repeat.
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[1].clip, "menu");
    EXPECT_EQ(plays[2].clip, "menu") << "it repeats; the playlist does not take it over";

    // Back in the playlist: the end-of-day fade owns the music, so nothing chains until the
    // manager has it again.
    music->set_clip(m->Musics[1]);
    music->Play();
    // With UpdateVolume off the manager leaves both the volume and the chain alone: the clip runs
    // out, the source falls silent and 0.1 stays.
    m->UpdateVolume = false;
    music->set_volume(0.1f);
    Frames(FramesFor(m->Musics[1]->length()) + 30);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.1f);
    m->UpdateVolume = true;
    Frames(1);
    plays = MusicPlays();
    // The calm loop is matched at its first place in the list, index 1. Taken as index 3, it would
    // be followed by shop_day.
    EXPECT_EQ(plays.back().clip, "shop_day_b") << "the chain goes on after the calm loop";
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);
}

// The limit itself still counts as short; one second more is long. A length of -1 is long for mode
// -1 but not for mode 2, and mode 3 is long even at 180 seconds, which is a short day in the
// story.
TEST(MusicPlaylistRules, DayLengthDecidesWhatIsLong) {
    EXPECT_FALSE(MusicPlaylist::IsLongDay(0, MusicPlaylist::kLongDaySeconds));
    EXPECT_TRUE(MusicPlaylist::IsLongDay(0, MusicPlaylist::kLongDaySeconds + 1));
    EXPECT_TRUE(MusicPlaylist::IsLongDay(-1, -1)) << "a ten-customer day without a clock";
    EXPECT_FALSE(MusicPlaylist::IsLongDay(2, -1));
    EXPECT_TRUE(MusicPlaylist::IsLongDay(3, 180));
    EXPECT_FALSE(MusicPlaylist::IsLongDay(0, 0));
}
