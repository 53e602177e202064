#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A numbered list of clips played as one-shots on the object's own audio source; one-shots
// overlap, so nothing already sounding is cut.
class SoundManager : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> Sounds;

    // Plays clip `index` of Sounds; an index outside the list, or one without a clip, plays
    // nothing and logs an error.
    void PlaySound(int index);

    void Awake() override;

private:
    engine::Ref<engine::AudioSource> source_;
};
