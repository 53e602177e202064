#pragma once

#include "engine/core/Component.h"

namespace Tarnwick::Platform {

// Marks a mobile build's scenes: the device platform becomes Mobile before its first frame.
// (The program sets the platform before the first scene too, so objects created with this one
// already see it.)
class InitPlatform : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace Tarnwick::Platform
