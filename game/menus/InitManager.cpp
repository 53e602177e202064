#include "game/menus/InitManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/menus/LoadingScreenManager.h"

void InitManager::Start() {
    engine::Debug::Log("Init VSync 60fps");
    engine::Application::set_targetFrameRate(60);
    targetFrameRateIsInit = true;
    SaveFileManager::LoadGame();
    // A repaired record is saved at once: the next scene loads the record again and would
    // otherwise bring the old values back.
    if (GameSettings::EnablePatch && RepairSkillSlots()) {
        engine::Debug::Log("Skill slots repaired: every skill starts at level 1");
        SaveFileManager::SaveGame();
    }
    if (GameSettings::EnableSteam && SteamManager) SteamManager->SetActive(true);
}

bool InitManager::RepairSkillSlots() {
    bool changed = false;
    for (int i = 0; i < 10; ++i) {
        const auto slot = static_cast<SAVECONSTS>(static_cast<int>(SAVECONSTS::SHOP_SKILL_1) + i);
        if (SaveFileManager::GetIntAtIndex(slot) == 0) {
            SaveFileManager::SetIntAtIndex(1, slot);
            changed = true;
        }
    }
    return changed;
}

void InitManager::Update() {
    if (init) return;
    init = true;
    StartCoroutine(SplashRoutine());
}

// A wait never ends in the frame it began, so each 0.01 s step lasts one frame: the fades keep
// their count of 100 steps.
engine::Routine InitManager::SplashRoutine() {
    if (!useSplashScreen || !splashGroup) {
        co_await engine::WaitForSeconds{0.1f};
    } else {
        splashGroup->alpha = 0.01f;
        while (splashGroup && splashGroup->alpha < 1.0f) {
            co_await engine::WaitForSeconds{0.01f};
            if (splashGroup) splashGroup->alpha = std::min(1.0f, splashGroup->alpha + 0.01f);
        }
        co_await engine::WaitForSeconds{2.0f};
        if (splashGroup) splashGroup->alpha = 0.99f;
        while (splashGroup && splashGroup->alpha > 0.0f) {
            co_await engine::WaitForSeconds{0.01f};
            if (splashGroup) splashGroup->alpha = std::max(0.0f, splashGroup->alpha - 0.01f);
        }
        if (splashGroup) splashGroup->alpha = 0.0f;
        co_await engine::WaitForSeconds{0.5f};
        co_await engine::WaitForSeconds{0.1f};
    }
    LoadingScreenManager::LoadThroughLoadingScene("MainMenu");
    co_await engine::NextFrame{};
}
