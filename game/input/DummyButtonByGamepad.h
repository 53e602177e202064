#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

namespace engine {
class Button;
}

// Presses a button when a given pad button (or key) goes down: a switched-off button is switched
// on for the press and off again.
class DummyButtonByGamepad : public engine::Behaviour {
public:
    bool DeactivateTargetButton = true;
    engine::Ref<engine::Button> TargetButton;
    engine::KeyCode GamepadButton = engine::KeyCode::JoystickButton3;

    void Update() override;
};
