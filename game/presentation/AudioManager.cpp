/*
 * Turns sound requests into child objects that each play one clip, and drives the scene's music
 * source. Start() publishes the live manager and its clip table in static members, which the
 * static calls use from anywhere in the scene. Each frame then re-reads the saved volumes and,
 * once the music has stopped, moves the playlist on and plays again.
 */
#include "game/presentation/AudioManager.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "game/core/SaveFileManager.h"
#include "game/presentation/AudioInstance.h"
#include "game/presentation/ButtonClickSound.h"

namespace {

using SAVECONSTS = SaveFileConstants::SAVECONSTS;

// Music plays at most at this share of full volume.
constexpr float kMusicShare = 0.3f;

// Gives every button and toggle there is now, shown or hidden, a click sound (one per object).
void AddUISounds() {
    std::vector<engine::GameObject*> widgets;
    for (engine::Button* b : engine::FindObjectsOfType<engine::Button>(true)) {
        widgets.push_back(b->gameObject());
    }
    for (engine::Toggle* t : engine::FindObjectsOfType<engine::Toggle>(true)) {
        widgets.push_back(t->gameObject());
    }
    for (engine::GameObject* go : widgets) {
        // An object with both a button and a toggle is listed twice; the component added the first
        // time makes the second pass skip it.
        if (go->IsPendingDestroy() || go->GetComponent<ButtonClickSound>()) continue;
        go->AddComponent<ButtonClickSound>();
    }
}

}  // namespace

std::shared_ptr<engine::AudioClip> AudioManager::Sound(SOUNDTYPE type) {
    const int i = static_cast<int>(type);
    // Testing for a negative index before the cast matters, as a negative int would become a huge
    // size_t.
    if (i < 0 || static_cast<size_t>(i) >= _Sounds.size()) return nullptr;
    return _Sounds[static_cast<size_t>(i)];
}

void AudioManager::PlaySound(SOUNDTYPE type, bool loop, const std::string& name, float vol) {
    AudioManager* m = manager;
    if (!m) return;
    m->InitSoundInstance(Sound(type), loop, m->SoundVolume * vol, 1.0f, name);
}

void AudioManager::StopSound(const std::string& name) {
    for (const auto& go : engine::Engine::Current().objects()) {
        // Objects already due for destruction are passed over, so two stops in a row for one name
        // end two different sounds.
        if (go->name == name && go->activeInHierarchy() && !go->IsPendingDestroy()) {
            engine::Destroy(go.get());
            return;
        }
    }
}

void AudioManager::InitSoundInstance(std::shared_ptr<engine::AudioClip> clip, bool loop,
                                     float volume, float speed, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create("GameObject", transform());
    auto* instance = go->AddComponent<AudioInstance>();
    instance->source = go->AddComponent<engine::AudioSource>();
    instance->Clip = std::move(clip);
    instance->Speed = speed;
    instance->Volume = volume;
    instance->Loop = loop;
    instance->Name = name;
    // Play() copies the clip, loop flag and volume to the source, so it must come after the
    // assignments above.
    instance->Play();
    // An unnamed object keeps its default name here; AudioInstance::Start() gives it one from its
    // clip.
    if (!name.empty()) go->name = name;
}

void AudioManager::AdjustVolume() {
    SoundVolume = SaveFileManager::GetFloatAtIndex(SAVECONSTS::SETTINGS_VOLUME_SOUND);
    MusicVolume = SaveFileManager::GetFloatAtIndex(SAVECONSTS::SETTINGS_VOLUME_MUSIC);
    if (engine::AudioSource* s = SoundSource) s->set_volume(SoundVolume);
    // The share scales the saved setting: a music volume of 0.5 reaches the source as 0.15.
    if (engine::AudioSource* music = MusicSource) music->set_volume(MusicVolume * kMusicShare);
}

void AudioManager::Start() {
    manager = this;
    SoundSource = GetComponent<engine::AudioSource>();
    _Sounds = Sounds;
    AddUISounds();
    // Volumes are set before the music starts, so its first moments already play at the saved
    // level.
    AdjustVolume();
    if (engine::AudioSource* music = MusicSource) {
        if (!music->clip() && !Musics.empty()) music->set_clip(Musics.front());
        music->Play();
    } else {
        engine::Debug::LogWarning("AudioManager on '" + gameObject()->name +
                                  "': no music source; the scene plays no music");
    }
}

void AudioManager::Update() {
    // While the flag is off, stopped music stays stopped as well, because the restart below is
    // skipped too.
    if (!UpdateVolume) return;
    AdjustVolume();
    engine::AudioSource* music = MusicSource;
    if (music && !music->isPlaying()) {
        NextMusic(*music);
        music->Play();
    }
}

void AudioManager::NextMusic(engine::AudioSource& music) {
    const std::shared_ptr<engine::AudioClip>& now = music.clip();
    if (!now || Musics.size() < 2) return;
    for (size_t i = 0; i < Musics.size(); ++i) {
        if (Musics[i] != now) continue;
        // The same clip may stand at several places: the playlist goes on from the place it
        // played from last.
        size_t at = i;
        // In a playlist A, B, A, C with musicAt_ at 2, the search finds A at 0 first, but place 2
        // also holds A, so C follows rather than B. If musicAt_ no longer matches the clip, the
        // first match counts.
        if (musicAt_ < Musics.size() && Musics[musicAt_] == now) at = musicAt_;
        musicAt_ = (at + 1) % Musics.size();
        if (Musics[musicAt_]) music.set_clip(Musics[musicAt_]);
        return;
    }
}
