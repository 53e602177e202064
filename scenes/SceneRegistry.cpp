/*
 * Ties each scene name to the function that builds it and logs the name of every scene the engine
 * loads. The names come from the scenes' own headers, apart from the engine demo's, which sits
 * beside this function's declaration.
 */
#include "scenes/SceneRegistry.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "scenes/ConsoleLobbyScene.h"
#include "scenes/CustomerScene.h"
#include "scenes/EngineDemoScene.h"
#include "scenes/EngineShowcaseScene.h"
#include "scenes/FloorScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/LocaDemoScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/PresentationDemoScene.h"
#include "scenes/ShopScene.h"
#include "scenes/StartupScene.h"

void RegisterScenes(engine::Engine& engine) {
    // Every scene load says which scene is now running.
    engine.AddSceneLoadedListener(
        [](engine::Scene& scene) { engine::Debug::Log("Scene loaded: " + scene.name()); });
    // The order of these calls is the build-index order, so a line put in the middle moves each
    // later scene up by one. Adding a scene at the end leaves the existing indexes as they are.
    engine.RegisterScene(kStartupScene, BuildStartupScene);
    engine.RegisterScene(kLoadingScene, BuildLoadingScene);
    engine.RegisterScene(kMainMenuScene, BuildMainMenuScene);
    engine.RegisterScene(kDemoScene, BuildEngineDemoScene);
    engine.RegisterScene(kShowcaseScene, BuildEngineShowcaseScene);
    engine.RegisterScene(kPresentationDemoScene, BuildPresentationDemoScene);
    engine.RegisterScene(kFloorScene, BuildFloorScene);
    engine.RegisterScene(kFloorCoopScene, BuildFloorCoopScene);
    engine.RegisterScene(kFloorVersusScene, BuildFloorVersusScene);
    engine.RegisterScene(kShopScene, BuildShopScene);
    engine.RegisterScene(kCustomerScene, BuildCustomerScene);
    engine.RegisterScene(kLocaDemoScene, BuildLocaDemoScene);
    engine.RegisterScene(kConsoleLobbyScene, BuildConsoleLobbyScene);
}
