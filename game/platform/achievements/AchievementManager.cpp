/*
 * Connects the game's achievement numbers to a store backend. Awake registers the manager and may
 * call Init, which picks a backend and passes it to Connect; only a backend whose own Init
 * succeeded is kept in _api, so the unlock methods test that pointer alone. An unlock goes from
 * number to record to store, and the result is cached in the record's status and added to
 * UnlockedAchievementRecord. Exceptions from the backend are caught here and do not reach the
 * game.
 */
#include "game/platform/achievements/AchievementManager.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "game/platform/BuildParameters.h"
#include "game/platform/Log.h"
#include "game/platform/achievements/OculusAchievementsApi.h"
#include "game/platform/achievements/SteamAchievementsApi.h"
#include "game/platform/achievements/UnlockedAchievementRecord.h"
#include "game/platform/achievements/ViveportAchievementsApi.h"

namespace Tarnwick::Platform::Achievements {

engine::Ref<AchievementManager> AchievementManager::_instance;

AchievementManager* AchievementManager::Instance() {
    if (AchievementManager* registered = _instance.get()) return registered;
    // Checked first because a dummy needs a running engine to create its object.
    if (!engine::Engine::TryCurrent()) return nullptr;
    return CreateDummy();
}

AchievementManager* AchievementManager::CreateDummy() {
    engine::GameObject* go = engine::GameObject::Create("AchievementManager (Dummy)");
    auto* dummy = go->AddComponent<AchievementManager>();
    dummy->IsDummy = true;
    // Registered here because Awake returns early for dummies.
    _instance = dummy;
    return dummy;
}

void AchievementManager::Awake() {
    if (IsDummy) return;
    AchievementManager* registered = _instance.get();
    // A registered dummy gives way to a real manager. A second real one is left unregistered and
    // without a backend, though its object stays.
    if (registered && registered != this && !registered->IsDummy) {
        Log::Error(this,
                   "Instance already existing! Trying to instanciate singleton multiple times.");
        return;
    }
    _instance = this;
    if (SelfInitialize) Init();
}

void AchievementManager::OnDestroy() {
    ShutDownApi();
}

AchievementManager::ApiChoice AchievementManager::ApiFor(TargetStorePlatform store) {
    switch (store) {
        case TargetStorePlatform::STEAM:
            return {std::make_unique<SteamAchievementsApi>(), "Steam"};
        case TargetStorePlatform::VIVEPORT:
            return {std::make_unique<ViveportAchievementsApi>(), "Viveport"};
        case TargetStorePlatform::OCULUS:
        case TargetStorePlatform::QUEST:
            return {std::make_unique<OculusAchievementsApi>(), "Oculus"};
        default:
            // The empty choice has a null api, which Init reports as an unsupported store.
            return {};
    }
}

bool AchievementManager::BeginInit() {
    Log::InfoEnter(this, "Init()");
    if (IsDummy) {
        Log::InfoExit(this, "Init() : aborted - Dummy cannot be initialized!");
        return false;
    }
    // Initialising again replaces the backend in use.
    ShutDownApi();
    return true;
}

void AchievementManager::Init() {
    // The old backend is already shut down when the store is looked up, so an unsupported store
    // leaves the manager with none.
    if (!BeginInit()) return;
    const TargetStorePlatform store = BuildParameters::TargetStore();
    ApiChoice choice = ApiFor(store);
    if (!choice.api) {
        Log::Warn(this,
                  std::string("Cannot initialize achievements Api: Unsupported store platform: ") +
                      TargetStorePlatformName(store));
        return;
    }
    Connect(std::move(choice.api), choice.displayName);
}

void AchievementManager::Init(std::unique_ptr<IAchievementApi> api,
                              const std::string& displayName) {
    if (!BeginInit()) return;
    Connect(std::move(api), displayName);
}

// Takes ownership of the backend. A null pointer, a false result and an exception all end on the
// same failure path; only an exception adds its text to the message.
void AchievementManager::Connect(std::unique_ptr<IAchievementApi> api,
                                 const std::string& displayName) {
    _api = std::move(api);
    bool ready = false;
    std::string failure;
    try {
        ready = _api && _api->Init();
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown failure";
    }
    if (ready) {
        _isInitialized = true;
        Log::InfoExit(this, "Init() : connected to achievement API: " + displayName);
        return;
    }
    const std::string text = "Error on initializing achievement API! " + failure;
    if (engine::Application::isEditor()) {
        Log::Warn(this, text);
    } else {
        Log::Error(this, text);
    }
    // Dropped without ShutDown, as it never became ready. This keeps _api null whenever
    // _isInitialized is false.
    _api.reset();
    Log::InfoExit(this, "Init() : initialization aborted");
}

// Runs before each new initialisation and on destruction; with no backend it only clears the flag.
// The backend is released even if its ShutDown throws.
void AchievementManager::ShutDownApi() {
    _isInitialized = false;
    if (!_api) return;
    try {
        _api->ShutDown();
    } catch (...) {
        Log::Error(this, "Error on shutting down achievement API");
    }
    _api.reset();
}

bool AchievementManager::UnlockAchievementIfPossible(int achievementIndexId) {
    if (BuildParameters::DemoMode() || !_api) return false;
    // The first record with the number is used; later duplicates are not reached.
    for (Achievement& achievement : Achievements) {
        if (achievement.IndexId == achievementIndexId) {
            return UnlockAchievementIfPossible(achievement);
        }
    }
    return false;
}

// Works through the cached status: UNKNOWN asks the store once, LOCKED goes on to the unlock,
// UNLOCKED stops. A second call for the same record therefore returns false without contacting the
// store.
bool AchievementManager::UnlockAchievementIfPossible(Achievement& achievement) {
    using Status = Achievement::AchievementStatus;
    if (BuildParameters::DemoMode() || !_api) return false;

    if (achievement.Status() == Status::UNKNOWN) {
        try {
            if (_api->IsAchievementUnlocked(achievement)) {
                // The store has it already.
                achievement.SetStatus(Status::UNLOCKED);
                // Copies the store's knowledge into the local record, so UnlockedIds lists it too.
                // The result is still false, since this call unlocked nothing.
                UnlockedAchievementRecord::Add(achievement.IndexId);
                return false;
            }
            achievement.SetStatus(Status::LOCKED);
        } catch (...) {
            // Not known yet; ask the store to unlock it anyway.
        }
    }
    if (achievement.Status() == Status::UNLOCKED) return false;

    try {
        _api->UnlockAchievement(achievement);
    } catch (...) {
        // Logged once per manager; the flag is not reset by a new Init.
        if (!_unlockErrorOnce) {
            Log::Error(this, "Error from API on unlocking achievement.");
            _unlockErrorOnce = true;
        }
    }
    achievement.SetStatus(Status::UNLOCKED);
    UnlockedAchievementRecord::Add(achievement.IndexId);
    Log::InfoEvent(this, "Unlocked Achievement " + achievement.StringId);
    return true;
}

// Reads the record directly, so it needs neither a manager nor a backend.
std::vector<int> AchievementManager::UnlockedIds() {
    return UnlockedAchievementRecord::Read();
}

}  // namespace Tarnwick::Platform::Achievements
