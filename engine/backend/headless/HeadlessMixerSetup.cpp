/*
 * Hands a new headless mixer to the engine's audio mixer and returns a reference taken before the
 * pointer is moved away. An empty directory leaves the mixer's current one in place.
 */
#include "engine/backend/headless/HeadlessMixerSetup.h"

#include <memory>

#include "engine/audio/AudioMixer.h"

namespace engine {

HeadlessMixer& UseHeadlessMixer(Engine& engine, const std::string& assetDirectory) {
    AudioMixer& mixer = AudioMixer::Of(engine);
    if (!assetDirectory.empty()) mixer.set_assetDirectory(assetDirectory);
    auto device = std::make_unique<HeadlessMixer>();
    HeadlessMixer& headless = *device;
    mixer.UseDevice(std::move(device));  // a headless mixer always opens
    return headless;
}

}  // namespace engine
