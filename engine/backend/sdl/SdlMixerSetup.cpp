/*
 * Hands the engine's AudioMixer a new SdlMixer, after setting the asset directory; an empty one
 * leaves the mixer's present directory alone.
 */
#include "engine/backend/sdl/SdlMixerSetup.h"

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/backend/sdl/SdlMixer.h"

namespace engine {

bool UseSdlMixer(Engine& engine, const std::string& assetDirectory) {
    AudioMixer& mixer = AudioMixer::Of(engine);
    if (!assetDirectory.empty()) mixer.set_assetDirectory(assetDirectory);
    return mixer.UseDevice(std::make_unique<SdlMixer>());
}

}  // namespace engine
