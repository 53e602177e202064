#pragma once

namespace engine {
class Scene;
}

inline constexpr const char* kLoadingScene = "Loading";

// The loading scene: a "Loading…" line on the dark screen while the target scene is built.
void BuildLoadingScene(engine::Scene& scene);
