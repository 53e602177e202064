#pragma once

#include "engine/core/Component.h"

// Every frame, the renderer of its object (typically a particle effect) takes the sorting order
// of its world z (DepthSortingOrder).
class ParticleDepthOrderSystem : public engine::Behaviour {
public:
    void Update() override;
};
