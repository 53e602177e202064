#pragma once

namespace engine {
class Scene;
}

// A busy little scene for the headless demo: objects that move every frame, routines that wait,
// objects that come and go.
void BuildEngineDemoScene(engine::Scene& scene);
