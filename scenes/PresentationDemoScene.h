#pragma once

namespace engine {
class Scene;
}

inline constexpr const char* kPresentationDemoScene = "PresentationDemo";

// A small stage for the interface animations and the tutorials: a results panel that slides in
// and out (Space), numbers on it that count up (C), the tutorial panel that holds the game until
// it is confirmed (T; Return, Space or the pad's south button), and soft hints shown (S) and
// done (D). The game clock at the top shows the pause. Works in a window and headless.
void BuildPresentationDemoScene(engine::Scene& scene);
