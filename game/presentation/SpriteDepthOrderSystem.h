#pragma once

#include "engine/core/Component.h"

namespace engine {
class Renderer;
}

// The sorting order that a world depth gives: the integer part of -10 x z (toward zero), so
// objects with smaller z are drawn in front. z = 1.25 gives -12, z = -0.5 gives 5.
int DepthSortingOrder(float worldZ);

// Every frame, the sprite of its object takes the sorting order of its world z.
class SpriteDepthOrderSystem : public engine::Behaviour {
public:
    void Update() override;
};
