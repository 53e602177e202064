#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ScrollRect;
}

// Scrolls a scroll view slowly downwards, a full pass in 100 s, and starts again at the top.
class AutomaticScroller : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollRect> target;

    void Update() override;
};
