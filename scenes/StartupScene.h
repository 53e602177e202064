#pragma once

namespace engine {
class Scene;
}

inline constexpr const char* kStartupScene = "Startup";

// What the program opens: the start-up manager with the splash screen (the game's logo fading
// in and out on a dark screen), the run-long services, then on to the main menu.
void BuildStartupScene(engine::Scene& scene);
