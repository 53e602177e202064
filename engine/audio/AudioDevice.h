#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClipData.h"
#include "engine/audio/AudioFileInfo.h"

namespace engine {

class AudioClip;

// Where sound goes: the SDL mixer with a window, the recording headless mixer in tests and
// headless runs, or silence. The engine's AudioMixer owns one device and speaks to it in
// voices: one voice is one playback of one clip. Everything runs on the main thread.
//
// Music clips (streamed) play on the device's one music stream: starting another music clip
// ends the voice of the one before.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual std::string name() const = 0;
    // Opens the device; false with the reason in `error` when it can't.
    virtual bool Open(std::string& error) = 0;

    // Loads a file for playing on this device and fills `info` (at least the length); null with
    // the reason in `error` when the file is missing or broken.
    virtual std::shared_ptr<AudioClipData> Load(const std::string& path, bool streamed,
                                                AudioFileInfo& info, std::string& error) = 0;

    // Starts the clip (whose data this device loaded) at `volume` 0..1, looping or once.
    // Returns the voice's handle (> 0), or 0 with the reason in `error`.
    virtual int Play(const AudioClip& clip, float volume, bool loop, std::string& error) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void Stop(int voice) = 0;
    // True until the voice has ended or was stopped; a paused voice is still active.
    virtual bool Active(int voice) const = 0;
    // Once a frame, with the real seconds since the frame before.
    virtual void Advance(double realSeconds) = 0;

    // Whether clip data was made by this device (and so can be played on it).
    bool Owns(const AudioClipData& data) const { return data.owner.lock() == token_; }

protected:
    // Devices mark the data they make with this.
    void Claim(AudioClipData& data) const { data.owner = token_; }

private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

}  // namespace engine
