/*
 * Makes clips by one of two routes. With a current engine, the mixer resolves the path and its
 * device loads the data. Without one, only the headers are parsed and the clip keeps a null device
 * copy. A failure on either route is logged once here and gives null.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"

namespace engine {

AudioClip::AudioClip(std::string path, bool streamed, AudioFileInfo info)
    : name(std::filesystem::path(path).stem().string()),
      path_(std::move(path)),
      streamed_(streamed),
      info_(std::move(info)) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) { return LoadAs(path, false); }

std::shared_ptr<AudioClip> AudioClip::LoadMusic(const std::string& path) {
    return LoadAs(path, true);
}

std::shared_ptr<AudioClip> AudioClip::LoadAs(const std::string& path, bool streamed) {
    std::string error;
    std::shared_ptr<AudioClip> clip;
    if (AudioMixer* mixer = AudioMixer::TryCurrent()) {
        // The clip has to exist first, since LoadInto takes the path and the streamed flag from it
        // and replaces the empty info on success.
        clip = std::make_shared<AudioClip>(mixer->Resolve(path), streamed, AudioFileInfo{});
        if (!mixer->LoadInto(*clip, error)) clip.reset();
    } else {
        // No engine yet: read the headers now; a device loads the clip when it first plays.
        AudioFileInfo info;
        if (AudioFileInfo::Read(path, info, error)) {
            clip = std::make_shared<AudioClip>(path, streamed, info);
        }
    }
    if (!clip) Debug::LogError("Can't load audio clip '" + path + "': " + error);
    return clip;
}

}  // namespace engine
