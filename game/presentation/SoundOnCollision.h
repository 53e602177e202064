#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Plays an impact sound on its object's audio source when a collision starts hard enough:
// the louder the harder, full volume from MaxVolumeImpactForce on. Only objects on layers 0
// and 1 count; a new impact cuts the previous one.
class SoundOnCollision : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioClip> ImpactSound;
    // Impulses up to this strength make no sound.
    float ImpactThreshold = 1.0f;
    // The impulse strength that plays at full volume.
    float MaxVolumeImpactForce = 10.0f;

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Ref<engine::AudioSource> source_;
    bool warned_ = false;
};
