/*
 * Builds the scene's sound objects: it picks a list of music files, loads them and hands the clips
 * and the music source to the AudioManager component. The list depends on the kind of scene and,
 * for a shop day, also on the stored mode and the length of the current stage. Nothing is started
 * here; both sources have play-on-awake switched off.
 */
#include "scenes/AudioSetup.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Assets.h"
#include "game/core/SaveFileManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/MusicPlaylist.h"
#include "game/presentation/SoundClipTable.h"
#include "game/round/StoryManager.h"

namespace {

using SAVECONSTS = SaveFileConstants::SAVECONSTS;

std::vector<std::string> MusicFiles(SceneMusic music) {
    switch (music) {
        case SceneMusic::Menu:
            return MusicPlaylist::Menu();
        case SceneMusic::ShopDay: {
            const int stage = StoryManager::CurrentStage;
            // With no stage chosen (below 1) the length counts as 0 seconds and StageTime isn't
            // asked.
            const int seconds = stage >= 1 ? StoryManager::StageTime(stage) : 0;
            const int mode = SaveFileManager::GetIntAtIndex(SAVECONSTS::PRESET_MODE);
            return MusicPlaylist::ShopDay(MusicPlaylist::IsLongDay(mode, seconds));
        }
    }
    return MusicPlaylist::Menu();
}

}  // namespace

engine::GameObject* CreateAudioManager(SceneMusic music) {
    engine::GameObject* root = engine::GameObject::Create("AudioManager");
    root->AddComponent<engine::AudioSource>()->set_playOnAwake(false);

    engine::GameObject* musicObject = engine::GameObject::Create("Music", root->transform());
    auto* musicSource = musicObject->AddComponent<engine::AudioSource>();
    musicSource->set_playOnAwake(false);  // the manager starts it
    // One clip per file, even where the playlist names a file twice.
    std::map<std::string, std::shared_ptr<engine::AudioClip>> loaded;
    std::vector<std::shared_ptr<engine::AudioClip>> playlist;
    for (const std::string& file : MusicFiles(music)) {
        auto [it, fresh] = loaded.try_emplace(file);
        // A file that isn't found stays in the map as null, so it isn't searched for again and is
        // left out of the playlist. A list of A, B, A with B missing becomes A, A, both sharing
        // one clip.
        if (fresh) {
            const std::string path = engine::Assets::Find(file);
            if (!path.empty()) it->second = engine::AudioClip::LoadMusic(path);
        }
        if (it->second) playlist.push_back(it->second);
    }
    // Has to come before the playlist is moved into the manager below, which takes the clips out
    // of this vector.
    if (!playlist.empty()) musicSource->set_clip(playlist.front());

    auto* manager = root->AddComponent<AudioManager>();
    manager->Sounds = LoadSoundClips();
    manager->MusicSource = musicSource;
    manager->Musics = std::move(playlist);
    return root;
}
