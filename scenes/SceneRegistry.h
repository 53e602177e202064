#pragma once

namespace engine {
class Engine;
}

// Registers every scene builder of the game with the engine, in build-index order.
void RegisterScenes(engine::Engine& engine);

// The scene the program starts in when no --scene is given.
inline constexpr const char* kStartScene = "Startup";
inline constexpr const char* kDemoScene = "EngineDemo";
