#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

// The start-up scene: sets the frame rate, loads and repairs the save record, switches on the
// store service, fades the splash screen in and out and moves on to the main menu through the
// loading scene.
class InitManager : public engine::Behaviour {
public:
    inline static bool targetFrameRateIsInit = false;

    engine::Ref<engine::CanvasGroup> splashGroup;
    bool useSplashScreen = true;
    engine::Ref<engine::GameObject> SteamManager;

    // Sets every skill slot holding 0 to 1 (records from before skills had levels); true when
    // a slot changed.
    static bool RepairSkillSlots();

    void Start() override;
    void Update() override;

private:
    engine::Routine SplashRoutine();
    bool init = false;
};
