#pragma once

namespace engine {
class GameObject;
}

// Which music a scene plays.
enum class SceneMusic { Menu, ShopDay };

// The scene's "AudioManager" object: the manager with every sound of the game in its clip
// table, its own audio source, and a "Music" child whose source holds the scene's music (the
// manager starts it, and starts it again whenever it has stopped). Call inside a scene builder.
engine::GameObject* CreateAudioManager(SceneMusic music);
