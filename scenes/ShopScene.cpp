#include "scenes/ShopScene.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/presentation/UIAnimationManager.h"
#include "game/round/GamePlayManager.h"
#include "game/round/StoryManager.h"
#include "game/round/TutorialManager.h"
#include "scenes/AudioSetup.h"
#include "scenes/PlayerPrefab.h"
#include "scenes/ShopInterface.h"

using namespace engine;

namespace {

constexpr int kStoryMode = 0;
constexpr int kCoopMode = 1;

// The save record and the lobby's choices, for a day started without the menus.
void LoadRecord() {
    if (!SaveFileManager::SaveStringArr) SaveFileManager::LoadGame();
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

// A bare floor of wooden boards: the map's ground until the floor builder fills it.
GameObject* BareMap(const std::string& name, int width, int depth) {
    GameObject* map = GameObject::Create(name);
    auto atlas = SpriteAtlas::Load("assets/sprites/floor.atlas");
    const char* boards[] = {"floor_wood1", "floor_wood2", "floor_wood3"};
    for (int x = 0; x < width; ++x) {
        for (int z = 0; z < depth; ++z) {
            GameObject* tile = GameObject::Create("Floor");
            tile->transform()->SetParent(map->transform());
            tile->transform()->set_position({static_cast<float>(x) - (width - 1) * 0.5f, 0.0f,
                                             static_cast<float>(z) - (depth - 1) * 0.5f});
            auto* sr = tile->AddComponent<SpriteRenderer>();
            sr->sprite = atlas->GetSprite(boards[(x * 7 + z * 3) % 3]);
            sr->sortingOrder = -100;
        }
    }
    return map;
}

}  // namespace

void BuildShopScene(Scene&) {
    LoadRecord();
    ChooseStage();

    CreateAudioManager(SceneMusic::ShopDay);

    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    auto* camera = camGo->AddComponent<Camera>();
    camera->orthographicSize = 5.0f;

    // Both maps exist; the round manager keeps the one the day needs.
    GameObject* single = BareMap("SinglePlayerMap", 14, 9);
    GameObject* coop = BareMap("CoopPlayerMap", 18, 10);
    coop->SetActive(false);

    AddPlayers(camera);

    auto* animations = GameObject::Create("UIAnimationManager")->AddComponent<UIAnimationManager>();
    auto* tutorials = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    auto* story = GameObject::Create("StoryManager")->AddComponent<StoryManager>();
    GameObject* roundGo = GameObject::Create("GamePlayManager");
    auto* round = roundGo->AddComponent<GamePlayManager>();
    round->SinglePlayerMap = single;
    round->CoopPlayerMap = coop;

    BuildShopInterface(*round, *story, *tutorials, *animations);
}
