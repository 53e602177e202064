/*
 * Checks the audio manager against a headless mixer that records each play with its volumes and
 * how it ended. The manager becomes reachable through its static pointer in its first frame, so
 * tests build it, run a frame and only then play sounds. A played sound becomes a child object of
 * the manager with its own source, and it goes away when the sound ends, when it is stopped by
 * name or when the manager is destroyed. Volumes come from the save record, which the manager
 * reads each frame while UpdateVolume is on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/presentation/AudioInstance.h"
#include "game/presentation/AudioManager.h"
#include "scenes/SceneRegistry.h"
#include "tests/game/presentation/AudioSceneFixture.h"

using engine::AudioSource;
using engine::GameObject;

namespace {

// Accepts null, so the result of a failed Find can be passed straight in and shows up as a null
// source.
AudioSource* SourceOf(GameObject* go) {
    return go ? go->GetComponent<AudioSource>() : nullptr;
}

}  // namespace

TEST_F(AudioScene, NamedSoundPlaysAtTheSoundVolumeKeepsItAndStopsByName) {
    SetVolumes(0.5f, 1.0f);
    AudioManager* m = Build();
    Frames(1);
    ASSERT_EQ(AudioManager::manager.get(), m);

    AudioManager::PlaySound(SOUNDTYPE::Well, false, "FillBucketSound", 0.8f);
    GameObject* bucket = GameObject::Find("FillBucketSound");
    ASSERT_NE(bucket, nullptr);
    EXPECT_EQ(bucket->ParentObject(), m->gameObject());
    ASSERT_NE(SourceOf(bucket), nullptr);
    EXPECT_TRUE(SourceOf(bucket)->isPlaying());
    // The record's sound volume times the factor given to PlaySound: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(SourceOf(bucket)->volume(), 0.4f);
    auto* instance = bucket->GetComponent<AudioInstance>();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Name, "FillBucketSound");
    EXPECT_EQ(instance->Clip->name, "Well");
    EXPECT_FALSE(instance->Loop);
    EXPECT_EQ(instance->Speed, 1.0f);
    ASSERT_EQ(mixer.PlaysOf("Well").size(), 1u);
    EXPECT_FLOAT_EQ(mixer.PlaysOf("Well")[0].volume, 0.4f);

    // A later volume change reaches the manager's own source, not the sound already playing.
    SetVolumes(0.2f, 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(m->SoundVolume, 0.2f);
    EXPECT_FLOAT_EQ(m->SoundSource->volume(), 0.2f);
    EXPECT_FLOAT_EQ(SourceOf(bucket)->volume(), 0.4f);
    EXPECT_FLOAT_EQ(mixer.PlaysOf("Well")[0].lastVolume, 0.4f);
    EXPECT_EQ(GameObject::Find("FillBucketSound"), bucket) << "still playing, so still there";

    // An unknown name stops nothing; the right one ends the sound at the frame's end.
    AudioManager::StopSound("MortarAndPestle_Loop");
    AudioManager::StopSound("FillBucketSound");
    Frames(1);
    EXPECT_EQ(GameObject::Find("FillBucketSound"), nullptr);
    EXPECT_TRUE(mixer.PlaysOf("Well")[0].stopped);
    EXPECT_TRUE(Instances(m).empty());
    EXPECT_TRUE(SourceOf(GameObject::Find("Music"))->isPlaying()) << "the music goes on";
    // The message part of the assertion is evaluated only on failure, when the list has an entry,
    // so front() is never called on an empty list. Errors() collects whatever was not logged as
    // plain Log, warnings included.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(AudioScene, StopSoundEndsOneOfSeveralSameNamedSoundsAtATime) {
    AudioManager* m = Build();
    Frames(1);
    for (int i = 0; i < 3; ++i) {
        // These sounds loop, so none can end by itself and each drop in the count below must come
        // from StopSound.
        AudioManager::PlaySound(SOUNDTYPE::SlimeEnter, true, "SlimeEnter", 0.5f);
    }
    AudioManager::PlaySound(SOUNDTYPE::SlimeExit, true, "SlimeExit", 0.5f);
    ASSERT_EQ(Instances(m).size(), 4u);

    AudioManager::StopSound("SlimeEnter");
    Frames(1);
    EXPECT_EQ(Instances(m).size(), 3u);
    ASSERT_NE(GameObject::Find("SlimeExit"), nullptr);
    // Two calls in one frame stop two sounds, not the same one twice.
    AudioManager::StopSound("SlimeEnter");
    AudioManager::StopSound("SlimeEnter");
    Frames(1);
    // Four sounds less one and then two leaves one. If both calls had picked the same object, two
    // would remain.
    ASSERT_EQ(Instances(m).size(), 1u);
    EXPECT_EQ(Instances(m)[0]->name, "SlimeExit");
    AudioManager::StopSound("SlimeExit");
    Frames(1);
    EXPECT_TRUE(Instances(m).empty());
    for (const auto& p : mixer.plays()) {
        // The music is still playing and would fail the check.
        if (!p.music) {
            EXPECT_TRUE(p.stopped) << p.clip;
        }
    }
}

TEST_F(AudioScene, SoundsRemoveThemselvesOnceTheirSoundHasEnded) {
    AudioManager* m = Build();
    Frames(1);
    AudioManager::PlaySound(SOUNDTYPE::Coin1);
    AudioManager::PlaySound(SOUNDTYPE::Bubble1, true, "Bubbling");
    ASSERT_EQ(Instances(m).size(), 2u);
    Frames(1);
    GameObject* coin = GameObject::Find("SOUND(Coin1)");
    ASSERT_NE(coin, nullptr) << "an anonymous sound is named after its clip";
    ASSERT_NE(GameObject::Find("Bubbling"), nullptr);

    const float coinLength = AudioManager::Sound(SOUNDTYPE::Coin1)->length();
    // The length is rounded up to N frames and one has already run, so this reaches N - 1, just
    // short of the end. The next two frames carry it to N + 1, safely past it.
    Frames(FramesFor(coinLength) - 2);
    EXPECT_EQ(GameObject::Find("SOUND(Coin1)"), coin) << "still sounding";
    Frames(2);
    EXPECT_EQ(GameObject::Find("SOUND(Coin1)"), nullptr);
    ASSERT_EQ(mixer.PlaysOf("Coin1").size(), 1u);
    EXPECT_TRUE(mixer.PlaysOf("Coin1")[0].over);
    EXPECT_FALSE(mixer.PlaysOf("Coin1")[0].stopped) << "it ended on its own, nothing cut it";

    // The looping one lives on until it is stopped.
    Frames(FramesFor(3 * AudioManager::Sound(SOUNDTYPE::Bubble1)->length()));
    ASSERT_NE(GameObject::Find("Bubbling"), nullptr);
    EXPECT_TRUE(SourceOf(GameObject::Find("Bubbling"))->isPlaying());
    AudioManager::StopSound("Bubbling");
    Frames(1);
    EXPECT_TRUE(Instances(m).empty());
}

TEST_F(AudioScene, ASoundWithoutAClipIsSilentAndGoneAfterOneFrame) {
    AudioManager* m = Build();
    // The slot is emptied before the manager's first frame, and the static lookup returns null
    // once that frame has run.
    m->Sounds[static_cast<size_t>(SOUNDTYPE::Ghost)] = nullptr;
    Frames(1);
    EXPECT_EQ(AudioManager::Sound(SOUNDTYPE::Ghost), nullptr);
    // The music has already started, so the count is compared with this value and not with zero.
    const size_t playsBefore = mixer.plays().size();
    AudioManager::PlaySound(SOUNDTYPE::Ghost);
    // The object is made even without a clip; it has nothing to play and is cleared away in the
    // next frame.
    ASSERT_EQ(Instances(m).size(), 1u);
    Frames(1);
    EXPECT_TRUE(Instances(m).empty());
    EXPECT_EQ(mixer.plays().size(), playsBefore);
}

TEST_F(AudioScene, PlaySoundDoesNothingBeforeTheManagerStartsOrAfterItIsGone) {
    AudioManager* m = Build();
    // Built but not started: the previous run's manager is gone with its engine.
    EXPECT_EQ(AudioManager::manager.get(), nullptr);
    AudioManager::PlaySound(SOUNDTYPE::Coin1);
    // The manager starts in this frame. The earlier request was dropped, not queued, so Coin1 must
    // not sound now.
    Frames(1);
    EXPECT_TRUE(Instances(m).empty());
    EXPECT_TRUE(mixer.PlaysOf("Coin1").empty());

    AudioManager::PlaySound(SOUNDTYPE::Coin1, false, "Late");
    EXPECT_NE(GameObject::Find("Late"), nullptr);

    const size_t objects = e.objects().size();
    // Destruction takes effect during the next frame, and the "Late" sound goes with its parent.
    engine::Destroy(m->gameObject());
    Frames(1);
    EXPECT_EQ(AudioManager::manager.get(), nullptr);
    EXPECT_EQ(GameObject::Find("Late"), nullptr) << "sounds go with the manager's object";
    const size_t playsBefore = mixer.plays().size();
    AudioManager::PlaySound(SOUNDTYPE::Coin2, false, "AfterTheEnd");
    AudioManager::StopSound("AfterTheEnd");
    Frames(1);
    EXPECT_EQ(mixer.plays().size(), playsBefore);
    // The count was taken with the manager and "Late" still present. It must be lower now, and the
    // calls made without a manager must not have added an object.
    EXPECT_LT(e.objects().size(), objects);
    EXPECT_EQ(GameObject::Find("AfterTheEnd"), nullptr);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(AudioScene, VolumesFollowTheSaveRecordEveryFrame) {
    AudioManager* m = Build();
    Frames(1);
    AudioSource* music = m->MusicSource;
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(m->SoundSource->volume(), 1.0f);
    EXPECT_FLOAT_EQ(music->volume(), 0.3f) << "music plays at three tenths at most";
    ASSERT_EQ(mixer.PlaysOf("menu").size(), 1u);
    EXPECT_FLOAT_EQ(mixer.PlaysOf("menu")[0].volume, 0.3f);

    struct Case {
        float sound, music;
    };
    // With 0.25 and 0.5 the sound source gets 0.25, the music 0.5 * 0.3 = 0.15, and the new sound
    // 0.25 * 0.5 = 0.125. The zero pair shows that silence is passed on like any other value.
    for (Case c : {Case{0.25f, 0.5f}, Case{0.0f, 0.0f}, Case{0.7f, 0.9f}}) {
        SetVolumes(c.sound, c.music);
        Frames(1);
        EXPECT_FLOAT_EQ(m->SoundVolume, c.sound);
        EXPECT_FLOAT_EQ(m->MusicVolume, c.music);
        EXPECT_FLOAT_EQ(m->SoundSource->volume(), c.sound);
        EXPECT_FLOAT_EQ(music->volume(), c.music * 0.3f);
        EXPECT_FLOAT_EQ(mixer.PlaysOf("menu")[0].lastVolume, c.music * 0.3f);
        // A new sound plays at the sound volume times its own factor.
        AudioManager::PlaySound(SOUNDTYPE::Coin2, false, "Purchase", 0.5f);
        EXPECT_FLOAT_EQ(SourceOf(GameObject::Find("Purchase"))->volume(), c.sound * 0.5f);
        // Removed before the next round, so that Find there returns the new sound and not this
        // one.
        AudioManager::StopSound("Purchase");
        Frames(1);
    }
}

TEST_F(AudioScene, MusicStartsAgainWheneverItStopsWhileUpdateVolumeIsOn) {
    AudioManager* m = Build();
    Frames(1);
    AudioSource* music = m->MusicSource;
    ASSERT_TRUE(music->isPlaying());
    ASSERT_EQ(mixer.PlaysOf("menu").size(), 1u) << "started once, by the manager";
    EXPECT_TRUE(mixer.PlaysOf("menu")[0].music);

    // Its natural end: the next play starts in the same frame.
    Frames(FramesFor(music->clip()->length()) + 1);
    auto plays = mixer.PlaysOf("menu");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_TRUE(plays[0].over);
    EXPECT_FALSE(plays[0].stopped);
    // The second play begins in the very frame in which the first ended, so the loop has no silent
    // frame.
    EXPECT_EQ(plays[1].startFrame, plays[0].endFrame);
    EXPECT_FALSE(plays[1].over);

    // Stopped by someone: back on the next frame.
    music->Stop();
    Frames(1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(mixer.PlaysOf("menu").size(), 3u);

    // With UpdateVolume off (the end-of-day fade owns the music) neither happens.
    m->UpdateVolume = false;
    // A value that the record could not produce: 0.6 * 0.3 would give 0.18, so any overwriting
    // would show.
    music->set_volume(0.1f);
    SetVolumes(0.4f, 0.6f);
    music->Stop();
    Frames(10);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(mixer.PlaysOf("menu").size(), 3u);
    EXPECT_FLOAT_EQ(music->volume(), 0.1f);
    // The record already says 0.4, but the field keeps its old value until updating is switched on
    // again.
    EXPECT_FLOAT_EQ(m->SoundVolume, 1.0f);

    m->UpdateVolume = true;
    Frames(1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.6f * 0.3f);
    EXPECT_FLOAT_EQ(m->SoundVolume, 0.4f);
}

TEST_F(AudioScene, EachScenesManagerTakesOverWithItsOwnMusic) {
    e.RegisterScene("Menu", [](engine::Scene&) { CreateAudioManager(SceneMusic::Menu); });
    e.RegisterScene("Shop", [](engine::Scene&) { CreateAudioManager(SceneMusic::ShopDay); });
    ASSERT_TRUE(e.LoadSceneNow("Menu"));
    Frames(2);
    AudioManager* menuManager = AudioManager::manager;
    ASSERT_NE(menuManager, nullptr);
    ASSERT_EQ(mixer.PlaysOf("menu").size(), 1u);
    // Leaves a short sound in flight while the scene is replaced; the change must not log an error
    // because of it.
    AudioManager::PlaySound(SOUNDTYPE::ButtonClick);

    ASSERT_TRUE(e.LoadSceneNow("Shop"));
    EXPECT_EQ(AudioManager::manager.get(), nullptr) << "the menu's manager went with its scene";
    EXPECT_TRUE(mixer.PlaysOf("menu")[0].stopped);
    // The new scene's manager exists already but takes over the static pointer only when it
    // starts, in this frame.
    Frames(1);
    ASSERT_NE(AudioManager::manager.get(), nullptr);
    EXPECT_EQ(AudioManager::manager->gameObject()->scene()->name(), "Shop");
    ASSERT_EQ(mixer.PlaysOf("shop_day").size(), 1u);
    EXPECT_TRUE(AudioManager::manager->MusicSource->isPlaying());
    // The static table is filled afresh by each manager. If the second one appended to it, the
    // size would be twice the number of sound types.
    EXPECT_EQ(AudioManager::_Sounds.size(), static_cast<size_t>(kSoundTypeCount));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(AudioScene, TheDemoScenePlaysMusicAndASoundPerSpark) {
    // This also discards the full volumes set by the fixture, so the 0.9 checked below comes from
    // the new record.
    SaveFileManager::SaveStringArr.reset();  // the demo makes a record when there is none
    RegisterScenes(e);
    ASSERT_TRUE(e.LoadSceneNow(kDemoScene));
    Frames(120);
    ASSERT_EQ(mixer.PlaysOf("menu").size(), 1u);
    EXPECT_FLOAT_EQ(mixer.PlaysOf("menu")[0].volume, 0.9f * 0.3f) << "a new game's music volume";
    auto sparks = mixer.PlaysOf("SpawnItem");
    // 120 frames are two seconds, room for about eight sparks; asking for seven leaves slack for
    // when the first one comes.
    EXPECT_GE(sparks.size(), 7u);  // one every quarter second
    int sounding = 0;
    for (const auto& p : sparks) {
        EXPECT_FALSE(p.stopped);
        EXPECT_FLOAT_EQ(p.volume, 1.0f);
        sounding += p.over ? 0 : 1;
    }
    int objects = 0;
    // Counts the live sound objects by name, to be compared with the plays that the mixer has not
    // finished yet.
    for (const auto& go : e.objects()) objects += go->name == "SOUND(SpawnItem)" ? 1 : 0;
    EXPECT_EQ(objects, sounding) << "every spark sound that ended took its object with it";
    // Without this, the comparison above could pass with zero on both sides.
    EXPECT_GT(sounding, 0);
}
