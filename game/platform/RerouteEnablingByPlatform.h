#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/platform/TargetStorePlatform.h"

namespace Tarnwick::Platform {

// Hands its own switching on and off over to another object in builds for the listed stores
// (in all others with InvertPlatforms): enabled, it switches itself off and Target on;
// disabled, itself and Target off. Elsewhere it does nothing.
class RerouteEnablingByPlatform : public engine::Behaviour {
public:
    std::vector<TargetStorePlatform> TargetPlatforms;
    bool InvertPlatforms = false;
    engine::Ref<engine::GameObject> Target;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsTargetActive() const;
    void Reroute(bool on);
};

}  // namespace Tarnwick::Platform
