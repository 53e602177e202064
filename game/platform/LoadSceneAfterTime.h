#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Tarnwick::Platform {

// Loads a scene once `Delay` seconds of game time have passed: the named one, or the one with
// build index `TargetScene` when no name is given. Fires once per scene.
class LoadSceneAfterTime : public engine::Behaviour {
public:
    float Delay = 0.0f;
    int TargetScene = 1;
    std::string TargetSceneName;

    void Start() override;
    void Update() override;

private:
    float _timeElapsed = -999999.0f;
};

}  // namespace Tarnwick::Platform
