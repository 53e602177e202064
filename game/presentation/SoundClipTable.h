#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

// The sound effects of every SOUNDTYPE, loaded from the assets folder. `folder` (relative to
// the assets folder) holds one WAV file per sound and "index.txt", a line "<number> <name>" per
// sound, the number being the SOUNDTYPE value and the name the file's name without ".wav".
// The table always has one entry per SOUNDTYPE, in order; a sound whose file is missing or
// broken, or which the index lacks, has a null clip and one log line.
std::vector<std::shared_ptr<engine::AudioClip>> LoadSoundClips(
    const std::string& folder = "audio/sfx");
