#pragma once

#include "engine/core/Component.h"

namespace Tarnwick::Platform {

// Switches its own object off at creation unless the build is a development build.
class OnlyInDevelopment : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace Tarnwick::Platform
