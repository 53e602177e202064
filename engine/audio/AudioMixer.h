#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

class Engine;

// The engine's sound service: owns the sound device and every playing voice. Sources talk to it;
// once a frame (at the frame's start) it advances playback by the real time that passed, so the
// time scale never pauses sound. Without a device, or when the chosen one fails to open, it plays
// silently (still keeping time) and says so in one log line.
class AudioMixer {
public:
    // The engine's mixer, made (silent, until a device is chosen) on first use.
    static AudioMixer& Of(Engine& engine);
    // The current engine's mixer; null when no engine runs.
    static AudioMixer* TryCurrent();
    // The current engine's mixer if one was made; never makes one.
    static AudioMixer* Existing();

    explicit AudioMixer(double realtimeNow);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Opens `device` and plays through it from now on (what played before is stopped). When it
    // can't open, logs why and stays silent; returns whether it opened.
    bool UseDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& device() { return *device_; }
    // True while sound goes nowhere because no device was chosen or the chosen one failed.
    bool silent() const { return silent_; }

    // Relative clip paths are looked up here first.
    const std::string& assetDirectory() const { return assetDirectory_; }
    void set_assetDirectory(std::string directory) { assetDirectory_ = std::move(directory); }
    std::string Resolve(const std::string& path) const;

    // Loads the clip's file on the current device; false with the reason in `error`.
    bool LoadInto(AudioClip& clip, std::string& error);
    // Makes sure the current device holds the clip's data (loading it again for a new device);
    // false, logged once per file, when it can't.
    bool Prepare(AudioClip& clip);

    // Voices: one playback of a clip. Handles are > 0; 0 means nothing started.
    int Play(AudioClip& clip, float volume, bool loop);
    void SetVolume(int voice, float volume);
    void Pause(int voice);
    void Resume(int voice);
    void Stop(int voice);
    void StopAll();
    // Started, not stopped, not ended, not paused.
    bool IsPlaying(int voice) const;
    bool IsPaused(int voice) const;
    // Active, paused or not.
    bool IsActive(int voice) const;
    // Seconds into the clip (wrapping round for a looping voice); 0 for a voice that is over.
    double Time(int voice) const;
    int activeVoices() const;

    // Called at the start of every frame with the engine's real time.
    void Advance(double realtimeNow);

private:
    struct Voice {
        int deviceVoice = 0;
        double length = 0.0;
        double elapsed = 0.0;
        bool loop = false;
        bool paused = false;
    };
    const Voice* Find(int voice) const;

    std::unique_ptr<AudioDevice> device_;
    bool silent_ = true;
    bool deviceChosen_ = false;
    std::string assetDirectory_;
    std::unordered_map<int, Voice> voices_;
    int nextVoice_ = 1;
    double lastRealtime_ = 0.0;
    std::set<std::string> reportedFailures_;  // clips whose failure to play was logged
};

}  // namespace engine
