/*
 * Creates the scene manager and the achievement service when they are not there yet, each on its
 * own object that StayAliveOverScenes keeps through scene loads. The two checks are separate, so a
 * missing service is made even if the other exists. The state lives in the services themselves,
 * which is why a repeated call changes nothing.
 */
#include "scenes/PersistentServices.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/platform/PlatformManager.h"
#include "game/platform/ScreenFader.h"
#include "game/platform/StayAliveOverScenes.h"
#include "game/platform/achievements/AchievementManager.h"

using namespace Tarnwick::Platform;
using Tarnwick::Platform::Achievements::Achievement;
using Tarnwick::Platform::Achievements::AchievementManager;

namespace {

// The store ids of the twelve achievements, by index id (the order of ACHIEVEMENT); every one
// is a console trophy too, numbered from 1.
const char* const kStoreIds[12] = {
    "FIRST_DAY",  "JUNIOR_ALCHEMIST", "SENIOR_ALCHEMIST", "MASTER_ALCHEMIST",
    "FULL_HOUSE", "FUNCTIONALITY",    "BEAUTIFUL_SHOP",   "STILL_POOR",
    "RICH",       "RICHER",           "RICHEST",          "DECADENT",
};

// Inactive objects are searched too. A manager marked as a dummy does not count, so a real one is
// still made beside it.
bool HaveRealAchievementService() {
    for (AchievementManager* m : engine::FindObjectsOfType<AchievementManager>(true)) {
        if (!m->IsDummy) return true;
    }
    return false;
}

}  // namespace

void EnsurePersistentServices() {
    if (!PlatformManager::Instance()) {
        engine::GameObject* go = engine::GameObject::Create("PlatformManager");
        go->AddComponent<StayAliveOverScenes>();
        auto* platform = go->AddComponent<PlatformManager>();
        platform->ScreenFaderControl = ScreenFader::Create(go);
    }
    if (!HaveRealAchievementService()) {
        engine::GameObject* go = engine::GameObject::Create("AchievementManager");
        go->AddComponent<StayAliveOverScenes>();
        // Switched off before the component is added: on an active object Awake would run at once,
        // before the flags and records below are set.
        go->SetActive(false);
        auto* achievements = go->AddComponent<AchievementManager>();
        achievements->IsDummy = false;
        achievements->SelfInitialize = true;
        for (int i = 0; i < 12; ++i) {
            Achievement a;
            a.IndexId = i;
            a.StringId = kStoreIds[i];
            // Index 2, for example, becomes "SENIOR_ALCHEMIST" with trophy number 3.
            a.Ps4Id = i + 1;
            achievements->Achievements.push_back(a);
        }
        // Awake registers and initialises it with the records in place.
        go->SetActive(true);
        engine::Debug::Log("Achievement service started with " +
                           std::to_string(achievements->Achievements.size()) + " achievements");
    }
}
