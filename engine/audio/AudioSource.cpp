/*
 * Turns a component's playback calls into mixer calls, keeping one main voice for the clip and a
 * list of voices for one-shots. Play and PlayOneShot may bring the engine's mixer into being; the
 * other calls use it only if it exists. A main voice of 0 means none was started, but a nonzero
 * one may have ended already, so whether it sounds is always asked of the mixer. Enabling can
 * start the clip, and disabling or destroying stops everything.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

void AudioSource::set_clip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves its playback running.
    if (clip == clip_) return;
    if (voice_ != 0) {
        if (AudioMixer* m = AudioMixer::Existing()) m->Stop(voice_);
        voice_ = 0;
    }
    clip_ = std::move(clip);
}

void AudioSource::set_volume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::set_mute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::set_pitch(float pitch) {
    if (pitch != 1.0f) {
        Debug::LogWarning("Audio: the source on '" + gameObject()->name +
                          "' plays at normal speed; pitch stays 1");
    }
}

float AudioSource::Gain(float scale) const {
    // A volume of 0.5 with a scale of 3 gives 1.5, clamped to 1. Muting gives 0 but leaves the
    // stored volume alone, so unmuting brings the old level back.
    return mute_ ? 0.0f : std::clamp(volume_ * scale, 0.0f, 1.0f);
}

void AudioSource::ApplyVolume() {
    AudioMixer* m = AudioMixer::Existing();
    if (!m) return;
    if (voice_ != 0) m->SetVolume(voice_, Gain(1.0f));
    // Each one-shot keeps its own scale, so a new source volume of 0.5 puts one started at scale
    // 0.5 at 0.25.
    for (const OneShot& s : oneShots_) m->SetVolume(s.voice, Gain(s.scale));
}

void AudioSource::DropFinishedOneShots() {
    AudioMixer* m = AudioMixer::Existing();
    // Paused one-shots are still active and stay in the list. Without a mixer no handle can be
    // valid, so all of them go.
    std::erase_if(oneShots_, [m](const OneShot& s) { return !m || !m->IsActive(s.voice); });
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        if (!warnedInactive_) {
            // Warns once, then stays quiet until OnEnable clears the flag.
            warnedInactive_ = true;
            Debug::LogWarning("Audio: can't play the inactive audio source on '" +
                              (gameObject() ? gameObject()->name : std::string("?")) + "'");
        }
        return;
    }
    AudioMixer* m = AudioMixer::TryCurrent();
    if (!m) return;
    if (voice_ != 0) m->Stop(voice_);
    voice_ = 0;
    // This comes before the clip check, so Play lets paused one-shots go on even when the source
    // has no clip. Resume ignores those that aren't paused or are over.
    for (const OneShot& s : oneShots_) m->Resume(s.voice);
    if (!clip_) return;
    voice_ = m->Play(*clip_, Gain(1.0f), loop_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    if (clip->streamed()) {
        Debug::LogWarning("Audio: the music clip '" + clip->name +
                          "' can't be a one-shot; give it to a source and Play it");
        return;
    }
    AudioMixer* m = AudioMixer::TryCurrent();
    if (!m) return;
    DropFinishedOneShots();
    // Negative scales become 0, but there is no upper limit: only the final gain is clamped, so a
    // scale of 3 at volume 0.2 still gives 0.6.
    float scale = std::max(0.0f, volumeScale);
    // A handle of 0 means nothing started, so it isn't stored.
    if (int v = m->Play(*clip, Gain(scale), false)) oneShots_.push_back({v, scale});
}

void AudioSource::Stop() {
    AudioMixer* m = AudioMixer::Existing();
    if (m) {
        if (voice_ != 0) m->Stop(voice_);
        for (const OneShot& s : oneShots_) m->Stop(s.voice);
    }
    // The handles are forgotten even when there is no mixer to tell.
    voice_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    AudioMixer* m = AudioMixer::Existing();
    if (!m) return;
    if (voice_ != 0) m->Pause(voice_);
    for (const OneShot& s : oneShots_) m->Pause(s.voice);
}

void AudioSource::UnPause() {
    AudioMixer* m = AudioMixer::Existing();
    if (!m) return;
    if (voice_ != 0) m->Resume(voice_);
    for (const OneShot& s : oneShots_) m->Resume(s.voice);
}

bool AudioSource::isPlaying() const {
    AudioMixer* m = AudioMixer::Existing();
    if (!m) return false;
    if (voice_ != 0 && m->IsPlaying(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [m](const OneShot& s) { return m->IsPlaying(s.voice); });
}

float AudioSource::time() const {
    AudioMixer* m = AudioMixer::Existing();
    return m && voice_ != 0 ? static_cast<float>(m->Time(voice_)) : 0.0f;
}

void AudioSource::OnEnable() {
    warnedInactive_ = false;
    AudioMixer* m = AudioMixer::Existing();
    // IsActive also holds for a paused clip, so one that is merely paused isn't restarted from the
    // beginning.
    bool clipSounding = m && voice_ != 0 && m->IsActive(voice_);
    if (playOnAwake_ && clip_ && !clipSounding) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
