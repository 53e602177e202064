#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/platform/Company.h"

namespace Tarnwick::Platform {

// Shows TargetObject only in builds for TargetCompany (only in the others with Invert), each
// time it is enabled.
class DependsOnCompany : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> TargetObject;
    Company TargetCompany = Company::UNKNOWN;
    bool Invert = false;

    void OnEnable() override;
};

}  // namespace Tarnwick::Platform
