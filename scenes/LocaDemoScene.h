#pragma once

namespace engine {
class Scene;
}

inline constexpr const char* kLocaDemoScene = "LocaDemo";

// A small stage for the localisation and the tooltips: menu buttons, a game-mode drop-down, the
// lobby's characters and a results panel, all written as aliases. L switches every text to the
// next language at once (Chinese in its back-up font); pointing at a button or moving the focus
// onto it with the arrow keys shows its tooltip. The scene starts in the stored language (or, on
// a first start, the system's). Works in a window and headless.
void BuildLocaDemoScene(engine::Scene& scene);
