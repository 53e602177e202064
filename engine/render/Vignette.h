#pragma once

#include "engine/core/Component.h"

namespace engine {

// On the main camera: the frame darkens towards its corners, with an optional colour fringe
// (red and blue pulled apart) at the edges. Switch with `enabled`.
class Vignette : public Behaviour {
public:
    float intensity = 0.45f;           // darkness in the corners, 0..1
    float chromaticAberration = 0.0f;  // fringe width in logical pixels at the frame's edge
};

}  // namespace engine
