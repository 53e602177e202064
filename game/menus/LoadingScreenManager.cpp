#include "game/menus/LoadingScreenManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/platform/PlatformManager.h"

using Tarnwick::Platform::PlatformManager;

void LoadingScreenManager::LoadThroughLoadingScene(const std::string& target) {
    TargetScene = target;
    engine::Engine& engine = engine::Engine::Current();
    // Behind the fade when the platform manager is free; a request that comes while a faded
    // change still runs is not dropped but loads at once.
    PlatformManager* platform = PlatformManager::Instance();
    if (platform && !platform->IsLoading()) {
        for (int i = 0; i < engine.SceneCount(); ++i) {
            if (engine.SceneNameAt(i) == LoadingScene) {
                platform->LoadScene(i, true);
                return;
            }
        }
    }
    engine::SceneManager::LoadScene(LoadingScene);
}

void LoadingScreenManager::Start() {
    if (TargetScene.empty() || !engine::SceneManager::HasScene(TargetScene)) {
        engine::Debug::LogError("Loading: no scene '" + TargetScene +
                                "' to load; opening MainMenu");
        TargetScene = "MainMenu";
    }
    engine::SceneManager::LoadScene(TargetScene);
}
