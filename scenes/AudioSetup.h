#pragma once

namespace engine {
class GameObject;
}

// Which music a scene plays.
enum class SceneMusic { Menu, ShopDay };

// The scene's "AudioManager" object: the manager with every sound of the game in its clip
// table, its own audio source, and a "Music" child whose source holds the first clip of the
// scene's playlist (MusicPlaylist; the manager starts it and chains the rest). A shop day's
// playlist follows the game mode in the save record and StoryManager::CurrentStage, so build
// it after the stage is chosen. Call inside a scene builder.
engine::GameObject* CreateAudioManager(SceneMusic music);
