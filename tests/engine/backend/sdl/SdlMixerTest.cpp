/*
 * Plays generated WAV files and a short Ogg tone through the SDL mixer and checks what the
 * sources, the clips and the engine's mixer report. Each test builds its own Engine and calls
 * UseSdlMixer before loading clips, passing the fixture's temporary directory where clips are
 * named relative to it. Sound is consumed in real time, so tests that wait for an end run frames
 * through RunUntil and compare times with some slack.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl/SdlMixer.h"
#include "engine/backend/sdl/SdlMixerSetup.h"
#include "engine/core/Engine.h"
#include "tests/engine/audio/AudioTestFiles.h"

using namespace engine;
using namespace audiotest;

namespace {

// The real SDL mixer on SDL's dummy audio driver (ctest sets it; a bare run of the test binary
// gets it here), which consumes sound in real time without any hardware.
class SdlAudio : public ::testing::Test {
protected:
    SdlAudio() {
        // The final 0 keeps a driver that is already set, so ctest's choice or one made by hand
        // wins.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // 0.1 s at 22050 Hz is 2205 frames, short enough to wait for; the 2 s file at 8000 Hz has
        // 16000 frames and outlasts the checks that need a sound still playing.
        dir.Write("Tone.wav", Wav(0.1));
        dir.Write("Long.wav", Wav(2.0, 8000));
    }

    // Runs real-time frames until `done` holds or `limit` seconds have passed; the seconds taken.
    template <class Done>
    double RunUntil(Engine& e, Done done, double limit = 3.0) {
        // Returns 0 without running a frame if `done` holds at once. Reaching the limit is no
        // failure here: the loop just ends, so callers check their condition again afterwards.
        auto start = std::chrono::steady_clock::now();
        auto last = start;
        while (!done()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            auto now = std::chrono::steady_clock::now();
            // The engine gets the time that really passed, sleep included, so its clock keeps step
            // with the sound being consumed outside the frame.
            e.Frame(std::chrono::duration<double>(now - last).count());
            last = now;
            if (std::chrono::duration<double>(now - start).count() > limit) break;
        }
        return std::chrono::duration<double>(last - start).count();
    }

    // Members outlive the Engine a test makes in its body, so the sound files stay on disk for as
    // long as its mixer may stream from them.
    TempDir dir;
    LogCapture log;
};

}  // namespace

TEST_F(SdlAudio, PlaysAGeneratedWavAndReportsItsEnd) {
    Engine e;
    ASSERT_TRUE(UseSdlMixer(e, dir.path())) << (log.lines.empty() ? "" : log.lines.back().text);
    EXPECT_FALSE(AudioMixer::Of(e).silent());
    auto tone = AudioClip::Load("Tone.wav");
    ASSERT_TRUE(tone);
    EXPECT_NEAR(tone->length(), 0.1, 0.002);

    auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    s->set_clip(tone);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    double took = RunUntil(e, [&] { return !s->isPlaying(); });
    EXPECT_FALSE(s->isPlaying()) << "still playing after " << took << " s";
    // Half the clip's length is a loose lower bound, but it catches a sound reported as finished
    // at once, which would give 0 s.
    EXPECT_GE(took, 0.05) << "ended long before its length";

    // Looping goes on past the length until stopped.
    s->set_loop(true);
    s->Play();
    // The condition never holds, so this runs to its limit of 0.3 s, three times the length of the
    // clip.
    RunUntil(e, [] { return false; }, 0.3);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(SdlAudio, OneShotsOverlapOnChannelsThatGrow) {
    Engine e;
    ASSERT_TRUE(UseSdlMixer(e, dir.path()));
    // The cast also proves that the engine really uses the SDL device and not another one.
    auto* mixer = dynamic_cast<SdlMixer*>(&AudioMixer::Of(e).device());
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->channelCount(), 64);
    auto longClip = AudioClip::Load("Long.wav");
    ASSERT_TRUE(longClip);
    auto* s = GameObject::Create("Crowd")->AddComponent<AudioSource>();
    // No frame runs in this test and the clip lasts 2 s, so none of the shots should end before
    // they are counted. Seventy do not fit in the first 64 channels, which makes the mixer grow to
    // 128.
    for (int i = 0; i < 70; ++i) s->PlayOneShot(longClip, 0.1f);
    EXPECT_EQ(AudioMixer::Of(e).activeVoices(), 70) << "nothing was cut to make room";
    EXPECT_EQ(mixer->channelCount(), 128);
    s->set_volume(0.5f);  // reaches every channel without stopping any
    EXPECT_EQ(AudioMixer::Of(e).activeVoices(), 70);
    // Stop ends the one-shots too, although the source never had a clip set.
    s->Stop();
    EXPECT_EQ(AudioMixer::Of(e).activeVoices(), 0);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(SdlAudio, MusicStreamsBesideSoundEffects) {
    Engine e;
    ASSERT_TRUE(UseSdlMixer(e, dir.path()));
    auto music = AudioClip::LoadMusic("Long.wav");
    auto tone = AudioClip::Load("Tone.wav");
    ASSERT_TRUE(music && tone);
    EXPECT_TRUE(music->streamed());
    EXPECT_NEAR(music->length(), 2.0, 0.01);
    auto* m = GameObject::Create("Music")->AddComponent<AudioSource>();
    auto* fx = GameObject::Create("Fx")->AddComponent<AudioSource>();
    m->set_clip(music);
    m->set_volume(0.3f);
    m->Play();
    fx->PlayOneShot(tone);
    EXPECT_TRUE(m->isPlaying());
    EXPECT_TRUE(fx->isPlaying());
    // The effect lasts 0.1 s and the music 2 s. If the effect never ended, the wait would go on to
    // its 3 s limit, past the end of the music, and the next check would fail.
    RunUntil(e, [&] { return !fx->isPlaying(); });
    EXPECT_TRUE(m->isPlaying()) << "the effect ended, the music goes on";
    m->Pause();
    // A paused source counts as not playing, and so does one whose object is switched off, below.
    EXPECT_FALSE(m->isPlaying());
    m->UnPause();
    EXPECT_TRUE(m->isPlaying());
    m->gameObject()->SetActive(false);
    EXPECT_FALSE(m->isPlaying());
}

TEST_F(SdlAudio, OggDecodesAsASoundAndStreamsAsMusic) {
    Engine e;
    // No directory is needed here, because the Ogg file is named by its path from the source
    // directory.
    ASSERT_TRUE(UseSdlMixer(e));
    auto sound = AudioClip::Load(kToneOgg);
    auto music = AudioClip::LoadMusic(kToneOgg);
    ASSERT_TRUE(sound && music);
    // The clip's name is the file name without its folders and extension.
    EXPECT_EQ(sound->name, "Tone");
    EXPECT_NEAR(sound->length(), 0.4, 0.002);
    EXPECT_NEAR(music->length(), 0.4, 0.002);
    auto* a = GameObject::Create("A")->AddComponent<AudioSource>();
    auto* b = GameObject::Create("B")->AddComponent<AudioSource>();
    a->PlayOneShot(sound);
    b->set_clip(music);
    b->Play();
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    RunUntil(e, [&] { return !a->isPlaying() && !b->isPlaying(); });
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying()) << "music played once ends too";
}

TEST_F(SdlAudio, AClipOutlivesItsMixer) {
    std::shared_ptr<AudioClip> kept;  // like a static table of sounds
    // The second round plays a clip loaded under the first round's engine, which is gone by then.
    // Each engine is also destroyed with the shot still playing, as no frame runs to finish it.
    for (int round = 0; round < 2; ++round) {
        Engine e;
        ASSERT_TRUE(UseSdlMixer(e, dir.path()));
        if (!kept) kept = AudioClip::Load("Tone.wav");
        ASSERT_TRUE(kept);
        auto* s = GameObject::Create("Src")->AddComponent<AudioSource>();
        s->PlayOneShot(kept);
        EXPECT_TRUE(s->isPlaying()) << "round " << round;
    }
    // Asked with no engine left, so the length must not depend on a living mixer.
    EXPECT_NEAR(kept->length(), 0.1, 0.002);
}

TEST_F(SdlAudio, BrokenFilesAndAMissingDriverAreHandled) {
    {
        Engine e;
        ASSERT_TRUE(UseSdlMixer(e, dir.path()));
        dir.Write("Broken.wav", "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0garbage");
        EXPECT_EQ(AudioClip::Load("Broken.wav"), nullptr);
        EXPECT_EQ(AudioClip::Load("Missing.wav"), nullptr);
        // One line for the file that can't be decoded and one for the file that isn't there; both
        // loads return null.
        EXPECT_EQ(log.With("Can't load audio clip").size(), 2u);
    }
    // No audio driver at all: the game runs silently after one log line.
    std::optional<std::string> saved;
    // Copied into a string because setenv may invalidate the pointer from getenv; an empty
    // optional stands for a variable that was not set.
    if (const char* d = std::getenv("SDL_AUDIODRIVER")) saved = d;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Drops the two load errors, so that the count of one below covers only the mixer that failed
    // to open.
    log.Clear();
    {
        Engine e;
        EXPECT_FALSE(UseSdlMixer(e, dir.path()));
        EXPECT_TRUE(AudioMixer::Of(e).silent());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].text.find("Audio: SDL mixer didn't open"), std::string::npos)
            << log.lines[0].text;
        auto* s = GameObject::Create("Src")->AddComponent<AudioSource>();
        s->PlayOneShot(AudioClip::Load("Tone.wav"));
        EXPECT_TRUE(s->isPlaying()) << "the silent mixer still keeps time";
    }
    // The environment belongs to the whole process, and the fixture's constructor doesn't
    // overwrite a value it finds, so a later test would otherwise start with the driver that
    // doesn't exist.
    if (saved) {
        setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}
