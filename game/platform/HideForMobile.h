#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tarnwick::Platform {

// Switches its targets off at creation when the device platform is Mobile.
class HideForMobile : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> targets;
    void Awake() override;
};

}  // namespace Tarnwick::Platform
