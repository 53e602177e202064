#pragma once

#include <string>

#include "engine/core/Component.h"

// A label that reads one text in the demo build and another in the full game (both aliases).
class OverlayTextController : public engine::Behaviour {
public:
    std::string overlayText;
    std::string demoText;

    void Start() override;
};
