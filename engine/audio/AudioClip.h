#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClipData.h"
#include "engine/audio/AudioFileInfo.h"

namespace engine {

// A sound loaded from a WAV or Ogg file. Sound effects are decoded into memory when loaded;
// music (LoadMusic) is streamed from its file while it plays, one music clip at a time.
// A missing or broken file gives a null clip and an error line in the log.
class AudioClip {
public:
    // Relative paths are looked up in the mixer's asset directory first, then as given.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    static std::shared_ptr<AudioClip> LoadMusic(const std::string& path);

    // The file name without folder and extension ("sounds/Coin1.wav" gives "Coin1").
    std::string name;

    // Seconds of sound.
    float length() const { return static_cast<float>(info_.length); }
    int frequency() const { return info_.frequency; }
    int channels() const { return info_.channels; }
    const std::string& path() const { return path_; }
    bool streamed() const { return streamed_; }
    const AudioFileInfo& info() const { return info_; }

    // The device's copy of the clip (null until a device has it).
    const std::shared_ptr<AudioClipData>& data() const { return data_; }

    // Used by the mixer and its devices.
    AudioClip(std::string path, bool streamed, AudioFileInfo info);
    void set_data(std::shared_ptr<AudioClipData> data) { data_ = std::move(data); }
    void set_info(const AudioFileInfo& info) { info_ = info; }

private:
    static std::shared_ptr<AudioClip> LoadAs(const std::string& path, bool streamed);

    std::string path_;
    bool streamed_ = false;
    AudioFileInfo info_;
    std::shared_ptr<AudioClipData> data_;
};

}  // namespace engine
