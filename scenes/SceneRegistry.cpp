#include "scenes/SceneRegistry.h"

#include "engine/core/Engine.h"
#include "scenes/EngineDemoScene.h"
#include "scenes/EngineShowcaseScene.h"
#include "scenes/PresentationDemoScene.h"

void RegisterScenes(engine::Engine& engine) {
    // The start-up scene grows with the game; for now it is an empty stage.
    engine.RegisterScene("Startup", [](engine::Scene&) {});
    engine.RegisterScene(kDemoScene, BuildEngineDemoScene);
    engine.RegisterScene(kShowcaseScene, BuildEngineShowcaseScene);
    engine.RegisterScene(kPresentationDemoScene, BuildPresentationDemoScene);
}
