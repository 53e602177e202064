#pragma once

#include <string>

namespace engine {

class Engine;

// Makes the SDL mixer the engine's sound device; relative clip paths are looked up in
// `assetDirectory` first. Without a working audio device the engine plays silently (one log
// line says why). Returns whether sound is on.
bool UseSdlMixer(Engine& engine, const std::string& assetDirectory = {});

}  // namespace engine
