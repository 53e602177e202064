#include "scenes/SceneRegistry.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "scenes/EngineDemoScene.h"
#include "scenes/EngineShowcaseScene.h"
#include "scenes/LocaDemoScene.h"
#include "scenes/PresentationDemoScene.h"

void RegisterScenes(engine::Engine& engine) {
    // Until the game's own start-up sequence exists, starting up opens the engine showcase.
    engine.RegisterScene("Startup", [](engine::Scene&) {
        engine::SceneManager::LoadScene(kShowcaseScene);
    });
    engine.RegisterScene(kDemoScene, BuildEngineDemoScene);
    engine.RegisterScene(kShowcaseScene, BuildEngineShowcaseScene);
    engine.RegisterScene(kPresentationDemoScene, BuildPresentationDemoScene);
    engine.RegisterScene(kLocaDemoScene, BuildLocaDemoScene);
}
