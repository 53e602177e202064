#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ScrollRect;
}

// Scrolls a scroll view with the vertical axis (stick, d-pad or keys), 0 at the bottom, 1 at
// the top.
class GamepadScroller : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollRect> target;
    float scrollSpeed = 0.1f;

    void ResetScroller();
    void Update() override;
};
