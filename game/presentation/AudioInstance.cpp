/*
 * Copies its settings to the audio source once, in Play(), so later changes to the fields do not
 * reach a sound already playing.
 */
#include "game/presentation/AudioInstance.h"

#include "engine/core/Engine.h"

void AudioInstance::Play() {
    engine::AudioSource* s = source;
    if (!s) return;
    s->set_clip(Clip);
    s->set_loop(Loop);
    s->set_volume(Volume);
    s->Play();
}

void AudioInstance::Start() {
    if (Name.empty()) gameObject()->name = "SOUND(" + (Clip ? Clip->name : std::string()) + ")";
}

void AudioInstance::Update() {
    engine::AudioSource* s = source;
    if (!s || !s->isPlaying()) engine::Destroy(gameObject());
}
