/*
 * Keeps a table of voices whose only activity is a clock: Play adds an entry, Advance moves its
 * elapsed time, and End removes it, whether the clip ran out or Stop asked. One streamed clip at a
 * time is tracked as the music voice, so starting another ends the one before. Starts, volume
 * changes and ends are passed to hooks that a subclass can override.
 */
#include "engine/audio/SilentAudioDevice.h"

#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

std::shared_ptr<AudioClipData> SilentAudioDevice::Load(const std::string& path, bool streamed,
                                                       AudioFileInfo& info, std::string& error) {
    if (!AudioFileInfo::Read(path, info, error)) return nullptr;
    auto data = std::make_shared<AudioClipData>();
    Claim(*data);
    return data;
}

int SilentAudioDevice::Play(const AudioClip& clip, float volume, bool loop, std::string& error) {
    if (clip.streamed() && musicVoice_ != 0) End(musicVoice_, true);
    int id = nextVoice_++;
    Voice v;
    v.clip = clip.name;
    v.length = clip.info().length;
    v.volume = volume;
    v.loop = loop;
    v.music = clip.streamed();
    voices_[id] = v;
    // Ids start at 1, which leaves 0 free to mean that no music is playing.
    if (v.music) musicVoice_ = id;
    OnStart(id, v);
    return id;
}

void SilentAudioDevice::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.volume == volume) return;
    it->second.volume = volume;
    OnVolume(voice, volume);
}

void SilentAudioDevice::SetPaused(int voice, bool paused) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.paused = paused;
}

void SilentAudioDevice::Stop(int voice) {
    if (voices_.count(voice)) End(voice, true);
}

void SilentAudioDevice::Advance(double realSeconds) {
    // Ended ids are gathered first because End erases from voices_, which would invalidate the
    // running loop's iterator.
    std::vector<int> ended;
    for (auto& [id, v] : voices_) {
        if (v.paused) continue;
        v.elapsed += realSeconds;
        // A hair of slack so a clip of 0.5 s ends after thirty frames of 1/60 s.
        if (!v.loop && v.elapsed >= v.length - 1e-9) ended.push_back(id);
    }
    for (int id : ended) End(id, false);
}

void SilentAudioDevice::End(int id, bool stopped) {
    // The entry goes before the hook runs, so OnEnd already sees Active(id) as false.
    voices_.erase(id);
    if (id == musicVoice_) musicVoice_ = 0;
    OnEnd(id, stopped);
}

}  // namespace engine
