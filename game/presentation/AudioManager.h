#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/presentation/SOUNDTYPE.h"

// The scene's sound hub. Anyone plays a sound with AudioManager::PlaySound(type, ...): the live
// manager makes a short-lived sound object under its own object for it. The manager also keeps
// the scene's music going and applies the sound and music volumes of the save record every
// frame. The music is a playlist (Musics): whenever the music source has stopped, the clip
// after the one that ended starts, the first after the last; a clip that is not in the
// playlist (one somebody else gave the source) starts again, and so does a playlist of one.
class AudioManager : public engine::Behaviour {
public:
    // The manager's own source (the one on its object, taken at start); follows the sound volume.
    engine::Ref<engine::AudioSource> SoundSource;
    // Plays the scene's music clip.
    engine::Ref<engine::AudioSource> MusicSource;
    float SoundVolume = 1.0f;
    float MusicVolume = 1.0f;
    // While true, volumes are re-read and stopped music restarted every frame. The end-of-day
    // music fade switches it off to take the music volume over.
    bool UpdateVolume = true;
    // One clip per SOUNDTYPE, in that order.
    std::vector<std::shared_ptr<engine::AudioClip>> Sounds;
    // The scene's music in playing order; the source starts with the first when it has no
    // clip of its own. Empty: the source's one clip repeats.
    std::vector<std::shared_ptr<engine::AudioClip>> Musics;

    // The live manager; the next scene's manager takes over when it starts.
    inline static engine::Ref<AudioManager> manager;
    // The clip table of the manager that started last.
    inline static std::vector<std::shared_ptr<engine::AudioClip>> _Sounds;

    // The clip of a sound type; null when the table has none.
    static std::shared_ptr<engine::AudioClip> Sound(SOUNDTYPE type);
    // Plays a sound on a new sound object at the current sound volume times `vol`; a non-empty
    // `name` names the object so that StopSound can end it. Nothing happens while no manager
    // is alive.
    static void PlaySound(SOUNDTYPE type, bool loop = false, const std::string& name = {},
                          float vol = 1.0f);
    // Removes one active object called `name` (the first found), if there is one.
    static void StopSound(const std::string& name);

    // Reads both volumes from the save record and gives them to the sound and music sources
    // (music at most at three tenths). Sounds already playing keep their volume.
    void AdjustVolume();

    void Start() override;
    void Update() override;

private:
    // Gives the music source the clip after its current one in Musics, if it holds one of them.
    void NextMusic(engine::AudioSource& music);

    size_t musicAt_ = 0;  // the place in Musics the music plays from

    void InitSoundInstance(std::shared_ptr<engine::AudioClip> clip, bool loop, float volume,
                           float speed, const std::string& name);
};
