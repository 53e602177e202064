#pragma once

#include "engine/core/Color.h"
#include "engine/core/Prefab.h"

// One entry of a level generator's legend: pixels of exactly this colour place this template.
struct ColorToTemplate {
    engine::Color color;
    engine::Prefab Template;
};
