#pragma once

#include <string>

#include "engine/core/Component.h"

// Buttons of test scenes: load a scene straight away, without the loading scene.
class TestButtonFunctions : public engine::Behaviour {
public:
    void LoadScene(const std::string& Name);

    void Start() override;
};
