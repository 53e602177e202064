#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// One sound playing on an object of its own, made by the audio manager. It names an anonymous
// object "SOUND(<clip>)" before its first frame and removes its object as soon as its source
// has stopped playing; a looping sound so lasts until someone stops it by name.
class AudioInstance : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> source;
    std::shared_ptr<engine::AudioClip> Clip;
    bool Loop = false;
    // Sounds play at normal speed: always 1.
    float Speed = 1.0f;
    float Volume = 1.0f;
    // Empty for an anonymous sound.
    std::string Name;

    // Gives the source the clip, loop flag and volume and plays it.
    void Play();

    void Start() override;
    void Update() override;
};
