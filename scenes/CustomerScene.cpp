#include "scenes/CustomerScene.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/render/Camera.h"
#include "game/core/ColorCollection.h"
#include "game/core/ColorManager.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/npc/NPCSpawnManager.h"
#include "game/round/GamePlayManager.h"
#include "game/round/StoryManager.h"
#include "game/shopfloor/FloorLayers.h"
#include "scenes/AudioSetup.h"
#include "scenes/CustomersAndEnemies.h"
#include "scenes/FloorScene.h"
#include "scenes/PlayerPrefab.h"

using namespace engine;

void BuildCustomerScene(Scene& scene) {
    if (!SaveFileManager::SaveStringArr) SaveFileManager::LoadGame();
    const LaunchOptions& launch = LaunchOptions::Current();
    if (launch.scene == kCustomerScene && launch.stage) StoryManager::CurrentStage = *launch.stage;
    if (StoryManager::CurrentStage == 0) StoryManager::CurrentStage = 1;
    Debug::Log("Customers at stage " + std::to_string(StoryManager::CurrentStage));
    FloorLayers::Setup();
    GameObject* colours = GameObject::Create("ColorManager");
    auto* colourManager = colours->AddComponent<ColorManager>();
    colourManager->Colors = ColorCollection::LoadAsset("colors/ShopColors.colors");
    // The enemies made below take their colours while the scene is still being built.
    ColorManager::UsedColors = colourManager->Colors;
    CreateAudioManager(SceneMusic::ShopDay);

    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    auto* camera = camGo->AddComponent<Camera>();
    camera->backgroundColor = Color(0.12f, 0.10f, 0.11f, 1.0f);

    AddPlayers();
    ShopFloor floor = BuildShopFloor(scene, MapKind::Solo);
    PlacePlayersAtSpawnPoints();
    const Vector3 centre = floor.Centre();
    camGo->transform()->set_position({centre.x, 10.0f, centre.z + 0.3f});
    camera->orthographicSize =
        std::max(floor.height * 0.5f, floor.width * 0.5f / (16.0f / 10.0f)) + 0.6f;

    // Payments and moods go to a round manager; this one has no interface and no time limit.
    auto* round = GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
    round->UpdateGraphicsLive = false;

    // To look at them without waiting for their spawn intervals, one enemy of every spawner that
    // works at this stage is there from the start.
    ShopVisitors visitors = AddCustomersAndEnemies(scene, floor);
    for (const auto& spawner : visitors.spawners) {
        if (!spawner || spawner->Templates.empty() || spawner->SpawnPositions.empty()) continue;
        if (!NPCSpawnManager::WorksAtStage(spawner->LevelRequirement, StoryManager::CurrentStage))
            continue;
        const auto& places = spawner->SpawnPositions;
        const auto& place =
            places[static_cast<size_t>(Random::Range(0, static_cast<int>(places.size())))];
        if (place) Instantiate(spawner->Templates[0], place->position(), Quaternion::identity());
    }
}
