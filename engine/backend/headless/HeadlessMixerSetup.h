#pragma once

#include <string>

#include "engine/backend/headless/HeadlessMixer.h"

namespace engine {

class Engine;

// Makes the headless mixer the engine's sound device; relative clip paths are looked up in
// `assetDirectory` first. The mixer lives as long as the engine.
HeadlessMixer& UseHeadlessMixer(Engine& engine, const std::string& assetDirectory = {});

}  // namespace engine
