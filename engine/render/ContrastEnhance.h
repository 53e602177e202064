#pragma once

#include "engine/core/Component.h"

namespace engine {

// On the main camera: darks darker and lights lighter around mid-grey. Switch with `enabled`.
class ContrastEnhance : public Behaviour {
public:
    float intensity = 0.3f;  // 0 none, 1 strong
};

}  // namespace engine
