#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

// A device that plays nothing but keeps time: every voice lasts its clip's length in real
// seconds (for ever when looping), so sources report playing and finish as they would with
// sound. Clip lengths come from the files' headers. The mixer falls back to it when no device
// opens; the headless mixer builds on it.
class SilentAudioDevice : public AudioDevice {
public:
    std::string name() const override { return "silent"; }
    bool Open(std::string& error) override { return true; }
    std::shared_ptr<AudioClipData> Load(const std::string& path, bool streamed,
                                        AudioFileInfo& info, std::string& error) override;
    int Play(const AudioClip& clip, float volume, bool loop, std::string& error) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(int voice, bool paused) override;
    void Stop(int voice) override;
    bool Active(int voice) const override { return voices_.count(voice) != 0; }
    void Advance(double realSeconds) override;

protected:
    struct Voice {
        std::string clip;
        double length = 0.0;
        double elapsed = 0.0;
        float volume = 1.0f;
        bool loop = false;
        bool paused = false;
        bool music = false;
    };
    // Hooks for a device that keeps a record of what played.
    virtual void OnStart(int id, const Voice& v) {}
    virtual void OnVolume(int id, float volume) {}
    virtual void OnEnd(int id, bool stopped) {}

    const std::map<int, Voice>& voices() const { return voices_; }

private:
    void End(int id, bool stopped);

    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
    int musicVoice_ = 0;
};

}  // namespace engine
