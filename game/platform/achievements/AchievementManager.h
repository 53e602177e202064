#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/platform/TargetStorePlatform.h"
#include "game/platform/achievements/Achievement.h"
#include "game/platform/achievements/IAchievementApi.h"

namespace Tarnwick::Platform::Achievements {

// Passes the game's unlocked achievements on to the store the build is made for. One manager
// sits in the scene data (with IsDummy off) and registers itself as the instance when it is
// created; it keeps the achievement records and caches what the store says about them. The
// backend is chosen from BuildParameters::TargetStore() when the manager initialises.
//
// Where no manager is registered, Instance hands out a dummy on an empty object of its own; a
// dummy never registers, never initialises and refuses every unlock.
class AchievementManager : public engine::Behaviour {
public:
    // Initialise when created.
    bool SelfInitialize = true;
    // Off for the manager in the scene data.
    bool IsDummy = true;
    std::vector<Achievement> Achievements;

    // The registered manager; a new registered dummy when there is none or it has been
    // destroyed. Null only when no engine is running (there is no scene to put a dummy in).
    static AchievementManager* Instance();
    // A dummy on a new empty object, registered as the instance.
    static AchievementManager* CreateDummy();

    // Chooses the backend for the target store and initialises it.
    void Init();
    // Initialises with the given backend instead of the target store's (a store library of
    // the caller's, or a stand-in in tests); the same steps and lines as Init().
    void Init(std::unique_ptr<IAchievementApi> api, const std::string& displayName);

    // False in demo mode, without a backend, or when no record carries the id.
    bool UnlockAchievementIfPossible(int achievementIndexId);
    // True when this call unlocked the achievement.
    bool UnlockAchievementIfPossible(Achievement& achievement);

    bool IsInitialized() const { return _isInitialized; }

    // The index ids unlocked on this machine so far, in this run or earlier ones, ascending.
    static std::vector<int> UnlockedIds();

    // The backend for a store and its display name; no backend for a store without one.
    struct ApiChoice {
        std::unique_ptr<IAchievementApi> api;
        std::string displayName;
    };
    static ApiChoice ApiFor(TargetStorePlatform store);

    void Awake() override;
    // The backend is shut down with its manager: at the program's end, or earlier when the
    // manager's object goes away.
    void OnDestroy() override;

private:
    // The entry line and the dummy's refusal; true when initialisation may go on.
    bool BeginInit();
    void Connect(std::unique_ptr<IAchievementApi> api, const std::string& displayName);
    void ShutDownApi();

    std::unique_ptr<IAchievementApi> _api;
    bool _unlockErrorOnce = false;
    bool _isInitialized = false;

    static engine::Ref<AchievementManager> _instance;
};

}  // namespace Tarnwick::Platform::Achievements
