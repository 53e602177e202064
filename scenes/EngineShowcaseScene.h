#pragma once

namespace engine {
class Scene;
}

// "EngineShowcase": the engine's manual in pictures. A tiled shop floor with animated sprites
// and particles under a bloom-lit camera, and one of every user-interface widget wired to
// something visible; usable with the mouse, the keyboard and pads.
void BuildEngineShowcaseScene(engine::Scene& scene);

inline constexpr const char* kShowcaseScene = "EngineShowcase";
