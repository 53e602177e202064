/*
 * Plays sounds without a sound card and checks when they start, end and stop, and how loud they
 * are. Clips come from small files in a temporary folder, sources play them, and the headless
 * mixer keeps a record of each play for the tests to read. Time moves only when a test runs a
 * frame, so a sound's end can be pinned to an exact frame. The last tests leave the fixture and
 * cover a device that fails to open and a clip older than its engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/HeadlessMixerSetup.h"
#include "engine/core/Engine.h"
#include "tests/engine/audio/AudioTestFiles.h"

using namespace engine;
using namespace audiotest;

namespace {

// At 60 frames a second the 0.5 s clip lasts 30 frames and the 0.1 s one 6. The frame counts in
// the tests follow from this.
constexpr double kFrame = 1.0 / 60.0;

// An engine with the headless mixer and three clips in its asset folder.
class HeadlessAudio : public ::testing::Test {
protected:
    // The files have to be written before the clips are loaded. The loads use relative names,
    // which the mixer looks up in the folder given here.
    HeadlessAudio() : mixer(UseHeadlessMixer(e, dir.path())) {
        dir.Write("sounds/Half.wav", Wav(0.5));
        dir.Write("sounds/Blip.wav", Wav(0.1));
        dir.Write("music/Theme.ogg", OggVorbis(44100, 2, 44100 * 2));
        half = AudioClip::Load("sounds/Half.wav");
        blip = AudioClip::Load("sounds/Blip.wav");
    }

    // A source plays on awake unless told otherwise, so tests that count plays switch that off
    // before they run a frame. Without a clip argument the source stays empty.
    AudioSource* MakeSource(const std::string& name, std::shared_ptr<AudioClip> clip = nullptr) {
        GameObject* go = GameObject::Create(name);
        auto* s = go->AddComponent<AudioSource>();
        s->set_clip(std::move(clip));
        return s;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Frame(kFrame);
    }

    // The order of these members matters. The mixer reference is made from the engine and the
    // folder, so both come before it, and destruction in reverse order ends the engine while its
    // folder still exists.
    TempDir dir;
    LogCapture log;
    Engine e;
    HeadlessMixer& mixer;
    std::shared_ptr<AudioClip> half;
    std::shared_ptr<AudioClip> blip;
};

}  // namespace

TEST_F(HeadlessAudio, ClipsLoadFromTheAssetFolderWithNameAndLength) {
    ASSERT_TRUE(half && blip);
    EXPECT_EQ(half->name, "Half");
    EXPECT_FLOAT_EQ(half->length(), 0.5f);
    EXPECT_FALSE(half->streamed());
    auto theme = AudioClip::LoadMusic("music/Theme.ogg");
    ASSERT_TRUE(theme);
    EXPECT_TRUE(theme->streamed());
    // The file was made with 88200 samples at 44100 Hz, which is 2 s.
    EXPECT_FLOAT_EQ(theme->length(), 2.0f);
    // An absolute path works too.
    EXPECT_TRUE(AudioClip::Load(dir.path() + "/sounds/Blip.wav"));
    EXPECT_TRUE(log.With("Can't load").empty());
}

TEST_F(HeadlessAudio, MissingOrBrokenFilesGiveNullAndALogLine) {
    dir.Write("sounds/Broken.wav", "RIFF\x10\0\0\0WAVEjunkjunk");
    dir.Write("sounds/Empty.ogg", "");
    EXPECT_EQ(AudioClip::Load("sounds/Nowhere.wav"), nullptr);
    EXPECT_EQ(AudioClip::Load("sounds/Broken.wav"), nullptr);
    EXPECT_EQ(AudioClip::LoadMusic("sounds/Empty.ogg"), nullptr);
    auto lines = log.With("Can't load audio clip");
    // One line for each of the three failed loads, in the order of the calls.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Can't load audio clip 'sounds/Nowhere.wav': no such file");
    EXPECT_NE(lines[1].find("sounds/Broken.wav"), std::string::npos);

    // A source without a clip plays nothing and says it isn't playing.
    AudioSource* s = MakeSource("Silent");
    s->Play();
    s->PlayOneShot(nullptr);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(mixer.plays().empty());
}

TEST_F(HeadlessAudio, PlayLastsTheClipsLengthInFrameTime) {
    AudioSource* s = MakeSource("Player", half);
    s->set_playOnAwake(false);
    // One frame passes before Play, so the record below starts at frame 1 and, 30 frames later,
    // ends at 31.
    e.Frame(kFrame);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Frames(29);  // 29/60 s: a hair before the end
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 29 * kFrame, 1e-4);
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);

    ASSERT_EQ(mixer.plays().size(), 1u);
    const auto& p = mixer.plays()[0];
    EXPECT_EQ(p.clip, "Half");
    EXPECT_EQ(p.startFrame, 1);
    EXPECT_EQ(p.endFrame, 31);
    EXPECT_NEAR(p.endTime - p.startTime, 0.5, 1e-9);
    // A play that ran out is over but not stopped. Stopped is kept for sounds cut short, by Stop
    // or by a restart.
    EXPECT_TRUE(p.over);
    EXPECT_FALSE(p.stopped);

    // Playing again restarts; Stop ends it early.
    s->Play();
    Frames(10);
    s->Play();
    // 10 and 25 frames are more than the clip's 30, so it can still be playing only if the second
    // Play started it from the beginning.
    Frames(25);
    EXPECT_TRUE(s->isPlaying()) << "the restart begins the clip again";
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    ASSERT_EQ(mixer.plays().size(), 3u);
    // The restart counts as cutting the play before it, so both later records are marked as
    // stopped.
    EXPECT_TRUE(mixer.plays()[1].stopped);
    EXPECT_TRUE(mixer.plays()[2].stopped);
    EXPECT_EQ(mixer.activeCount(), 0);
}

TEST_F(HeadlessAudio, OneShotsOverlapAndCutNothing) {
    AudioSource* s = MakeSource("Shots", half);
    s->set_playOnAwake(false);
    s->set_volume(0.8f);
    s->Play();
    s->PlayOneShot(blip, 0.5f);
    Frames(3);
    // The first blip lasts 6 frames and still sounds after 3, so the second one overlaps it.
    s->PlayOneShot(blip);
    s->PlayOneShot(half, 2.0f);
    EXPECT_EQ(mixer.activeCount(), 4) << "the clip and three one-shots sound together";
    auto blips = mixer.PlaysOf("Blip");
    ASSERT_EQ(blips.size(), 2u);
    // A one-shot's volume is the source's volume times its own, held to 1 at most: 0.8 * 0.5 =
    // 0.4, 0.8 * 1 = 0.8, and 0.8 * 2 = 1.6 becomes 1.
    EXPECT_FLOAT_EQ(blips[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(blips[1].volume, 0.8f);
    EXPECT_FLOAT_EQ(mixer.PlaysOf("Half")[1].volume, 1.0f) << "louder than full is full";

    // The clip ends on its own time while the later one-shot still plays.
    Frames(27);
    EXPECT_EQ(mixer.activeCount(), 1);
    EXPECT_TRUE(s->isPlaying()) << "a one-shot still sounds";
    EXPECT_FALSE(mixer.PlaysOf("Half")[0].stopped);
    Frames(3);
    EXPECT_FALSE(s->isPlaying());
    for (const auto& p : mixer.plays()) EXPECT_FALSE(p.stopped) << p.clip;

    // Stop takes the one-shots with it.
    s->PlayOneShot(half);
    s->PlayOneShot(blip);
    s->Stop();
    EXPECT_EQ(mixer.activeCount(), 0);
}

TEST_F(HeadlessAudio, LoopingPlaysUntilStopped) {
    AudioSource* s = MakeSource("Loop", blip);
    s->set_playOnAwake(false);
    s->set_loop(true);
    s->Play();
    Frames(60);  // ten times the clip
    EXPECT_TRUE(s->isPlaying());
    // The position starts over with each pass, so it stays below the clip's length however long
    // the loop runs.
    EXPECT_LT(s->time(), blip->length());
    EXPECT_TRUE(mixer.plays()[0].loop);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(mixer.plays()[0].stopped);
}

TEST_F(HeadlessAudio, VolumeAndMuteApplyWhilePlaying) {
    AudioSource* s = MakeSource("Vol", half);
    s->set_playOnAwake(false);
    s->set_loop(true);
    s->Play();
    s->PlayOneShot(half, 0.5f);
    s->set_volume(0.4f);
    // The voice number is noted to show that later changes reach the voice already playing and
    // don't start another.
    const int clip = mixer.plays()[0].voice;
    auto volumeOf = [&](int index) { return mixer.plays()[static_cast<size_t>(index)].lastVolume; };
    EXPECT_EQ(mixer.plays()[0].voice, clip);
    EXPECT_FLOAT_EQ(volumeOf(0), 0.4f);
    // The one-shot keeps its own factor while the source's volume changes: 0.5 * 0.4 = 0.2 here,
    // and 0.5 * 1 = 0.5 at the end.
    EXPECT_FLOAT_EQ(volumeOf(1), 0.2f);
    s->set_mute(true);
    EXPECT_EQ(volumeOf(0), 0.0f);
    EXPECT_EQ(volumeOf(1), 0.0f);
    EXPECT_TRUE(s->isPlaying()) << "muted still plays";
    s->set_mute(false);
    // Volumes above 1 are held to 1, in the source itself and in what the mixer gets.
    s->set_volume(3.0f);
    EXPECT_EQ(s->volume(), 1.0f);
    EXPECT_FLOAT_EQ(volumeOf(0), 1.0f);
    EXPECT_FLOAT_EQ(volumeOf(1), 0.5f);
    EXPECT_FLOAT_EQ(mixer.plays()[0].volume, 1.0f) << "the starting volume stays on record";
}

TEST_F(HeadlessAudio, DeactivatingDisablingOrDestroyingStops) {
    AudioSource* a = MakeSource("A", half);
    AudioSource* b = MakeSource("B", half);
    AudioSource* c = MakeSource("C", half);
    for (AudioSource* s : {a, b, c}) {
        s->set_loop(true);
        s->Play();
        s->PlayOneShot(blip);
    }
    // Three sources with a looping clip and a one-shot each make six sounds.
    EXPECT_EQ(mixer.activeCount(), 6);
    a->gameObject()->SetActive(false);
    EXPECT_FALSE(a->isPlaying());
    b->set_enabled(false);
    EXPECT_FALSE(b->isPlaying());
    Destroy(c->gameObject());
    // The destroyed source is checked after a frame has run, while the other two must fall silent
    // at once.
    e.Frame(kFrame);
    EXPECT_EQ(mixer.activeCount(), 0);

    // An inactive source refuses to play, with one warning however often it's asked.
    a->Play();
    a->Play();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(log.With("inactive audio source on 'A'").size(), 1u);
}

TEST_F(HeadlessAudio, PlayOnAwakeStartsWhenTheSourceBecomesActive) {
    GameObject* go = nullptr;
    {
        // Inside the scope the object isn't awake yet, so the clip can still be set. Added outside
        // it, the source would wake with nothing to play.
        Engine::BuildScope build(e);
        go = GameObject::Create("Jingle");
        auto* s = go->AddComponent<AudioSource>();
        s->set_clip(blip);  // filled in before the build ends
    }
    auto* s = go->GetComponent<AudioSource>();
    EXPECT_TRUE(s->isPlaying());
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying()) << "it plays each time it becomes active";
    // One play comes from the end of the build and one from switching the object off and on.
    EXPECT_EQ(mixer.PlaysOf("Blip").size(), 2u);

    AudioSource* quiet = MakeSource("Quiet");
    // Play on awake is switched off before the clip is set, so the object's return to active can't
    // start it.
    quiet->set_playOnAwake(false);
    quiet->set_clip(blip);
    quiet->gameObject()->SetActive(false);
    quiet->gameObject()->SetActive(true);
    EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(HeadlessAudio, PauseHoldsTheClipAndTimeScaleDoesNot) {
    AudioSource* s = MakeSource("Pause", half);
    s->set_playOnAwake(false);
    s->Play();
    Frames(15);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    Frames(60);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    // 15 frames are 0.25 s, and the 60 frames spent paused add nothing. Half the clip is left, so
    // it ends after 15 more frames, the 14 and the 1 below.
    EXPECT_NEAR(s->time(), 0.25, 1e-4);
    Time::set_timeScale(0.0f);  // the game's pause menu: sound keeps going
    Frames(14);
    EXPECT_TRUE(s->isPlaying());
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
    // The time scale is static, so it's put back for the tests that follow.
    Time::set_timeScale(1.0f);
}

TEST_F(HeadlessAudio, MusicClipsShareOneStream) {
    auto theme = AudioClip::LoadMusic("music/Theme.ogg");
    ASSERT_TRUE(theme);
    AudioSource* first = MakeSource("Music", theme);
    AudioSource* second = MakeSource("Versus music", theme);
    first->set_playOnAwake(false);
    second->set_playOnAwake(false);
    first->Play();
    AudioSource* sfx = MakeSource("Sfx", half);  // sound effects play beside the music
    sfx->Play();
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(sfx->isPlaying());
    // Streamed clips share one stream whichever source plays them, so this start stops the first
    // source. The effect isn't streamed and plays on.
    second->Play();
    EXPECT_FALSE(first->isPlaying()) << "the new music takes the stream";
    EXPECT_TRUE(second->isPlaying());
    EXPECT_TRUE(sfx->isPlaying());
    EXPECT_TRUE(mixer.plays()[0].music);
    EXPECT_TRUE(mixer.plays()[0].stopped);

    // Restarting music that ran out, as a music player does every frame.
    Frames(120);
    EXPECT_FALSE(second->isPlaying());
    second->Play();
    EXPECT_TRUE(second->isPlaying());

    // A one-shot would have to overlap, which the single music stream can't do, so the call is
    // refused with a log line.
    first->PlayOneShot(theme);
    EXPECT_EQ(log.With("can't be a one-shot").size(), 1u);
}

namespace {

// A sound instance as the game makes them: it removes its object once its source has stopped.
class SelfRemovingSound : public Behaviour {
public:
    // The source is looked up on each update, so it may be added after this component but must be
    // there by the first update.
    void Update() override {
        if (!GetComponent<AudioSource>()->isPlaying()) Destroy(gameObject());
    }
};

}  // namespace

TEST_F(HeadlessAudio, SoundInstancesLiveAsLongAsTheirSound) {
    auto make = [&](const std::string& name, bool loop) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<SelfRemovingSound>();
        auto* s = go->AddComponent<AudioSource>();
        s->set_clip(half);
        s->set_loop(loop);
        s->Play();
        // The reference turns false once its object is destroyed. The test can therefore ask about
        // an object that has removed itself, which a plain pointer wouldn't allow.
        return Ref<GameObject>(go);
    };
    Ref<GameObject> once = make("Once", false);
    Ref<GameObject> looping = make("Looping", true);
    Frames(29);
    EXPECT_TRUE(once);
    // Frame 30 ends the 0.5 s sound and removes the object too, so the update has to see the
    // sound's end within that same frame.
    Frames(1);
    EXPECT_FALSE(once) << "gone in the frame its sound ended";
    Frames(120);
    ASSERT_TRUE(looping);
    Destroy(looping.get());  // stopping it by name, as the game does
    e.Frame(kFrame);
    EXPECT_EQ(mixer.activeCount(), 0);
    // Entry 1 is the looping sound, as it was the second to start.
    EXPECT_TRUE(mixer.PlaysOf("Half")[1].stopped);
}

namespace {

// A device that never opens, like a sound card that is gone.
class BrokenDevice : public SilentAudioDevice {
public:
    std::string name() const override { return "broken card"; }
    // The reason set here reaches the log line, in brackets after the device's name.
    bool Open(std::string& error) override {
        error = "device unplugged";
        return false;
    }
};

}  // namespace

TEST(AudioMixer, ADeviceThatFailsToOpenFallsBackToSilence) {
    TempDir dir;
    dir.Write("Half.wav", Wav(0.5));
    LogCapture log;
    Engine e;
    AudioMixer& mixer = AudioMixer::Of(e);
    mixer.set_assetDirectory(dir.path());
    // The call reports the failure, yet the mixer stays usable: it takes the silent device in
    // place of the one that didn't open.
    EXPECT_FALSE(mixer.UseDevice(std::make_unique<BrokenDevice>()));
    EXPECT_TRUE(mixer.silent());
    EXPECT_EQ(mixer.device().name(), "silent");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text,
              "Audio: broken card didn't open (device unplugged); playing silently");

    // The game goes on: sources keep time as if they sounded.
    GameObject* go = GameObject::Create("Src");
    auto* s = go->AddComponent<AudioSource>();
    s->set_clip(AudioClip::Load("Half.wav"));
    ASSERT_TRUE(s->clip());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    // 30 frames are the clip's 0.5 s, so a silent device ends sounds at the same time as a real
    // one would.
    for (int i = 0; i < 30; ++i) e.Frame(kFrame);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(log.lines.size(), 1u) << "one line, nothing more";
}

TEST(AudioMixer, ClipsLoadedBeforeAnEnginePlayInIt) {
    TempDir dir;
    std::string path = dir.Write("Early.wav", Wav(0.2));
    auto clip = AudioClip::Load(path);  // no engine yet: headers only
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 0.2f);
    // The clip outlives the first engine and has to play in the next. Each round has its own
    // engine and mixer, so the record starts empty and holds one play both times.
    for (int round = 0; round < 2; ++round) {  // and again in a second engine
        Engine e;
        HeadlessMixer& mixer = UseHeadlessMixer(e);
        GameObject* go = GameObject::Create("Src");
        auto* s = go->AddComponent<AudioSource>();
        s->PlayOneShot(clip, 1.0f);
        EXPECT_TRUE(s->isPlaying()) << round;
        ASSERT_EQ(mixer.plays().size(), 1u) << round;
        EXPECT_EQ(mixer.plays()[0].clip, "Early");
    }
}
