#pragma once

#include "engine/core/Component.h"

namespace engine {

// On the main camera: bright parts of the frame glow. Switch with `enabled`.
class Bloom : public Behaviour {
public:
    float intensity = 0.5f;  // 0 none; 0.5 a soft glow that keeps pixel outlines; up to 3
    float threshold = 0.6f;  // brightness (0..1) above which light glows
};

}  // namespace engine
