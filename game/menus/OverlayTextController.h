#pragma once

#include <string>

#include "engine/core/Component.h"

// A label that reads one text in the demo build and another in the full game (both aliases).
class OverlayTextController : public engine::Behaviour {
public:
    std::string overlayText;
    std::string demoText;

    void Start() override;
    // Which of the two texts the label shows ("demo" or "full").
    void DumpFields(engine::DumpWriter& out) const override;

private:
    bool _demo = false;
    bool _shown = false;
};
