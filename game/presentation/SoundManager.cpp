/*
 * Plays a clip once its index, the clip itself and an audio source have been confirmed, in that
 * order. The source found in Awake is kept and looked up again only when it is empty.
 */
#include "game/presentation/SoundManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/platform/Log.h"

void SoundManager::Awake() {
    source_ = GetComponent<engine::AudioSource>();
}

void SoundManager::PlaySound(int index) {
    // The range tests come first so the clip test cannot read outside the list.
    if (index < 0 || static_cast<size_t>(index) >= Sounds.size() ||
        !Sounds[static_cast<size_t>(index)]) {
        Tarnwick::Platform::Log::Error(this, "Missing sound with index " + std::to_string(index));
        return;
    }
    engine::AudioSource* s = source_;
    if (!s) s = source_ = GetComponent<engine::AudioSource>();  // added after this component
    if (!s) {
        engine::Debug::LogWarning("SoundManager on '" + gameObject()->name +
                                  "': no audio source to play on");
        return;
    }
    s->PlayOneShot(Sounds[static_cast<size_t>(index)]);
}
