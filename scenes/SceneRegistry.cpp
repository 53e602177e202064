#include "scenes/SceneRegistry.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "scenes/ConsoleLobbyScene.h"
#include "scenes/CustomerScene.h"
#include "scenes/EngineDemoScene.h"
#include "scenes/EngineShowcaseScene.h"
#include "scenes/FloorScene.h"
#include "scenes/LocaDemoScene.h"
#include "scenes/PresentationDemoScene.h"
#include "scenes/ShopScene.h"

void RegisterScenes(engine::Engine& engine) {
    // Until the game's own start-up sequence exists, starting up opens the engine showcase.
    engine.RegisterScene("Startup",
                         [](engine::Scene&) { engine::SceneManager::LoadScene(kShowcaseScene); });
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
