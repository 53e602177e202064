#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Sound through SDL_mixer. Sound effects are decoded into memory (Mix_Chunk) and play on mixing
// channels, one voice a channel: it starts with 64 channels and doubles them when all are busy.
// Music clips stream from their files (Mix_Music) on SDL_mixer's one music stream.
// One SdlMixer can be open at a time (SDL_mixer is one per process).
class SdlMixer : public AudioDevice {
public:
    struct Options {
        int frequency = 44100;
        int channels = 64;       // mixing channels to start with
        int maxChannels = 1024;  // the most they grow to
        int chunkSize = 1024;    // sample frames per audio callback
    };

    SdlMixer() = default;
    explicit SdlMixer(Options options) : options_(options) {}
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    std::string name() const override { return "SDL mixer"; }
    bool Open(std::string& error) override;
    std::shared_ptr<AudioClipData> Load(const std::string& path, bool streamed,
                                        AudioFileInfo& info, std::string& error) override;
    int Play(const AudioClip& clip, float volume, bool loop, std::string& error) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(int voice, bool paused) override;
    void Stop(int voice) override;
    bool Active(int voice) const override;
    void Advance(double realSeconds) override;

    int channelCount() const { return static_cast<int>(channelVoice_.size()); }

    struct Clip;

private:
    void Close();
    int FreeChannel();
    int ChannelOf(int voice) const;

    Options options_;
    bool audioStarted_ = false;
    int codecs_ = 0;
    bool open_ = false;
    int frequency_ = 0;
    int outputChannels_ = 0;
    int bytesPerSample_ = 2;
    std::vector<int> channelVoice_;              // the voice on each channel, 0 for none
    std::unordered_map<int, int> voiceChannel_;  // voice to channel
    int musicVoice_ = 0;
    int nextVoice_ = 1;
    std::vector<std::weak_ptr<Clip>> clips_;  // freed when the mixer closes
};

}  // namespace engine
