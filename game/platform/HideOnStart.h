#pragma once

#include "engine/core/Component.h"

namespace Tarnwick::Platform {

// Switches its own object off before its first frame.
class HideOnStart : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace Tarnwick::Platform
