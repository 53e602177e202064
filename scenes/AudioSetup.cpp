#include "scenes/AudioSetup.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Assets.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/SoundClipTable.h"

namespace {

const char* MusicFile(SceneMusic music) {
    switch (music) {
        case SceneMusic::Menu:
            return "audio/music/menu.wav";
        case SceneMusic::ShopDay:
            return "audio/music/shop_day.wav";
    }
    return "audio/music/menu.wav";
}

}  // namespace

engine::GameObject* CreateAudioManager(SceneMusic music) {
    engine::GameObject* root = engine::GameObject::Create("AudioManager");
    root->AddComponent<engine::AudioSource>()->set_playOnAwake(false);

    engine::GameObject* musicObject = engine::GameObject::Create("Music", root->transform());
    auto* musicSource = musicObject->AddComponent<engine::AudioSource>();
    musicSource->set_playOnAwake(false);  // the manager starts it
    const std::string path = engine::Assets::Find(MusicFile(music));
    if (!path.empty()) musicSource->set_clip(engine::AudioClip::LoadMusic(path));

    auto* manager = root->AddComponent<AudioManager>();
    manager->Sounds = LoadSoundClips();
    manager->MusicSource = musicSource;
    return root;
}
