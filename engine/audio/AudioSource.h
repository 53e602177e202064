#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays clips from a game object. `Play` plays the source's clip (once, or looping until
// stopped); `PlayOneShot` plays any clip once on top, so one-shots overlap and cut nothing.
// A source whose clip is a music clip (AudioClip::LoadMusic) plays it on the one music stream.
//
// Volume and mute apply at once to everything the source plays. The loop flag is read when
// Play starts. Playback runs in real time: a time scale of 0 does not pause it. Deactivating
// the object, disabling the source or destroying it stops what it plays.
class AudioSource : public Behaviour {
public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops the old one's playback (one-shots go on).
    void set_clip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return loop_; }
    void set_loop(bool loop) { loop_ = loop; }
    // 0..1; values outside are clamped.
    float volume() const { return volume_; }
    void set_volume(float volume);
    bool mute() const { return mute_; }
    void set_mute(bool mute);
    // Playback is always at normal speed: the pitch stays 1 (other values are refused, logged).
    float pitch() const { return 1.0f; }
    void set_pitch(float pitch);
    // Plays the clip when the source becomes active and enabled. On by default.
    bool playOnAwake() const { return playOnAwake_; }
    void set_playOnAwake(bool on) { playOnAwake_ = on; }

    // Plays the clip from its start (a playing clip restarts; paused one-shots go on).
    // Nothing happens without a clip.
    void Play();
    // Plays `clip` once at volume x volumeScale, over whatever plays already.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();

    // True while the clip or a one-shot is sounding: false once they have ended, been stopped
    // or paused. A looping clip plays until stopped.
    bool isPlaying() const;
    // Seconds into the clip (0 when it isn't playing).
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float Gain(float scale) const;
    void ApplyVolume();
    void DropFinishedOneShots();

    struct OneShot {
        int voice = 0;
        float scale = 1.0f;
    };
    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool warnedInactive_ = false;
    int voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
