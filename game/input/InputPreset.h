#pragma once

#include <string>

#include "engine/input/KeyCode.h"

// One control preset: five keys and the two axis names whose number picks a gamepad.
struct InputPreset {
    engine::KeyCode KeyLeft = engine::KeyCode::A;
    engine::KeyCode KeyRight = engine::KeyCode::D;
    engine::KeyCode KeyUp = engine::KeyCode::W;
    engine::KeyCode KeyDown = engine::KeyCode::S;
    engine::KeyCode KeyAction = engine::KeyCode::E;
    std::string HorizontalAxis = "Horizontal";
    std::string VerticalAxis = "Vertical";
};
