#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// Focuses a button shortly after its panel is shown.
class FocusOnStart : public engine::Behaviour {
public:
    engine::Ref<engine::Button> FocusTarget;
    float ExecutionDelay = 0.5f;

    void Start() override;
};
