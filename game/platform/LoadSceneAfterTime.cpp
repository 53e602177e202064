/*
 * Adds up game time from Start and requests a scene once the sum exceeds the delay.
 */
#include "game/platform/LoadSceneAfterTime.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace Tarnwick::Platform {

void LoadSceneAfterTime::Start() {
    _timeElapsed = 0.0f;
}

void LoadSceneAfterTime::Update() {
    if (_timeElapsed < 0.0f) return;
    _timeElapsed += engine::Time::deltaTime();
    if (!(Delay < _timeElapsed)) return;
    if (!TargetSceneName.empty()) {
        engine::SceneManager::LoadScene(TargetSceneName);
    } else {
        engine::SceneManager::LoadScene(TargetScene);
    }
    // A negative sum marks the timer as idle, so later updates don't request the scene again.
    _timeElapsed = -999999.0f;
}

}  // namespace Tarnwick::Platform
