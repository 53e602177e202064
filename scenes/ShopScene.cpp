#include "scenes/ShopScene.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "game/bots/BotCrew.h"
#include "game/core/ColorCollection.h"
#include "game/core/ColorManager.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/menus/LocaLanguages.h"
#include "game/presentation/UIAnimationManager.h"
#include "game/round/CameraController.h"
#include "game/round/GamePlayManager.h"
#include "game/round/StoryManager.h"
#include "game/round/TutorialManager.h"
#include "scenes/AudioSetup.h"
#include "scenes/CustomersAndEnemies.h"
#include "scenes/FloorPrefabs.h"
#include "scenes/FloorScene.h"
#include "scenes/PlayerPrefab.h"
#include "scenes/ShopInterface.h"
#include "scenes/VersusScene.h"

using namespace engine;

namespace {

constexpr int kStoryMode = 0;
constexpr int kCoopMode = 1;
constexpr int kVersusMode = 2;

// The save record and the lobby's choices, for a day started without the menus.
void LoadRecord() {
    if (!SaveFileManager::SaveStringArr) SaveFileManager::LoadGame();
}

// What the command line asked for (--stage, --players, --mode) counts for the first day of the
// run only: a day played again or the next one keeps what the day before left. The players and
// the mode go into the record as the lobby puts them there (saved with the day's end).
void ApplyLaunchOptions() {
    const LaunchOptions& launch = LaunchOptions::Current();
    if (Time::frameCount() > 0 || launch.scene != kShopScene) return;
    if (launch.players) {
        for (int i = 1; i < 4; ++i) {
            SaveFileManager::SetBoolAtIndex(
                i < *launch.players,
                static_cast<SAVECONSTS>(static_cast<int>(SAVECONSTS::PRESET_PLAYER_2_ACTIVE) + i -
                                        1));
        }
    }
    if (launch.mode) SaveFileManager::SetIntAtIndex(*launch.mode, SAVECONSTS::PRESET_MODE);
    if (launch.stage) StoryManager::CurrentStage = *launch.stage;
}

void LoadChoices() {
    GameSettings::LoadEnabledPlayers();
    GameSettings::LoadInputs();
    GameSettings::LoadSkins();
}

// A day needs a stage; a scene started directly plays the one the story has reached (the last
// one at most in the story modes, as the stage select offers).
void ChooseStage() {
    int stage = StoryManager::ClampStage(StoryManager::CurrentStage);
    if (stage == 0) {
        stage = StoryManager::StageFromRecord();
        const int mode = SaveFileManager::GetIntAtIndex(SAVECONSTS::PRESET_MODE);
        if (mode == kStoryMode || mode == kCoopMode) {
            stage = std::clamp(stage, 1, StoryManager::LastStage);
        }
    }
    StoryManager::CurrentStage = stage;
    Debug::Log("Shop day at stage " + std::to_string(stage));
}

// The map of the day: the versus map on a versus day, the co-operative one for two or more
// players, the one-player map otherwise.
MapKind MapOfTheDay() {
    const int mode = SaveFileManager::GetIntAtIndex(SAVECONSTS::PRESET_MODE);
    if (mode == kVersusMode) return MapKind::Versus;
    int players = 0;
    for (bool p : GameSettings::PlayersEnabled) players += p ? 1 : 0;
    return players > 1 ? MapKind::Coop : MapKind::Solo;
}

}  // namespace

void BuildShopScene(Scene& scene) {
    LoadRecord();
    ApplyLaunchOptions();
    LoadChoices();
    ChooseStage();

    GameObject::Create("ColorManager")->AddComponent<ColorManager>()->Colors =
        ColorCollection::LoadAsset("colors/ShopColors.colors");
    CreateAudioManager(SceneMusic::ShopDay);

    // The round manager comes first: stations, customers and spawners find it as they start.
    auto* round = GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
    round->GlassWaste = WastePrefab(FloorWaste::Glass);
    round->FluidWaste = WastePrefab(FloorWaste::Fluid);
    round->DustWaste = WastePrefab(FloorWaste::Dust);
    round->FruitWaste = WastePrefab(FloorWaste::Fruit);
    round->CrystalSphereDecorationSprites.push_back(
        SpriteAtlas::Load("sprites/stations.atlas")->GetSprite("station_crystal_sphere_fill"));

    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    auto* camera = camGo->AddComponent<Camera>();
    camera->backgroundColor = Color(0.12f, 0.10f, 0.11f, 1.0f);

    // The players first, so that the map's spawn markers put them in place. The camera shows
    // the whole shop from above rather than following them: every map fits the screen.
    AddPlayers(camera);
    if (auto* follow = camGo->GetComponent<CameraController>()) follow->FollowTarget = false;
    const MapKind kind = MapOfTheDay();
    ShopFloor floor = BuildShopFloor(scene, kind);
    // The one-player map object also carries the versus map; the round manager keeps the one
    // the day needs and removes the other (here only one is built).
    if (kind == MapKind::Coop) {
        round->CoopPlayerMap = floor.root;
    } else {
        round->SinglePlayerMap = floor.root;
    }
    const Vector3 centre = floor.Centre();
    camGo->transform()->set_position(Vector3(centre.x, 10.0f, centre.z + 0.3f));
    // Room for the whole floor under the interface's top row.
    camera->orthographicSize =
        std::max(floor.height * 0.5f, floor.width * 0.5f / (16.0f / 9.0f)) + 1.2f;
    AddCustomersAndEnemies(scene, floor);

    // Every label of the day follows the player's language.
    CreateLocaManager();
    auto* animations = GameObject::Create("UIAnimationManager")->AddComponent<UIAnimationManager>();
    auto* tutorials = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    auto* story = GameObject::Create("StoryManager")->AddComponent<StoryManager>();
    BuildShopInterface(*round, *story, *tutorials, *animations);
    AddVersusManager(*round, floor);
    // --autoplay: bots play every player; a headless run ends after the day's result line.
    if (LaunchOptions::Current().autoplay) {
        BotCrew::Add()->QuitWhenDone = LaunchOptions::Current().headless;
    }
}
