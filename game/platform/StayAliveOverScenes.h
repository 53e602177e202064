#pragma once

#include "engine/core/Component.h"

namespace Tarnwick::Platform {

// Keeps its object, and everything on it, alive when a new scene is loaded.
class StayAliveOverScenes : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace Tarnwick::Platform
