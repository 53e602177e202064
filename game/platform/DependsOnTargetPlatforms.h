#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/platform/TargetStorePlatform.h"

namespace Tarnwick::Platform {

// Switches its slave objects on in builds for the listed stores and off in all others (the
// other way round with Invert), at creation and again each time it is enabled.
class DependsOnTargetPlatforms : public engine::Behaviour {
public:
    std::vector<TargetStorePlatform> TargetPlatforms;
    std::vector<engine::Ref<engine::GameObject>> Slaves;
    bool Invert = false;

    // Public: re-evaluates the slaves (MenuPlatformManager runs it after changing the list).
    void Awake() override;
    void OnEnable() override;

private:
    void Apply(const char* step);
    bool IsTargetActive() const;
};

}  // namespace Tarnwick::Platform
