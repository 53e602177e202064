#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/shopfloor/ColorToTemplate.h"
#include "game/shopfloor/LevelMap.h"

namespace engine {
class GameObject;
}

// Builds a floor from a pixel image: every pixel is one grid cell, and a pixel's exact colour
// places the templates mapped to it on that cell, as children of the generator.
class LevelGenerator : public engine::Behaviour {
public:
    // The height at which objects are placed.
    int Layer = 0;
    LevelMap map;
    std::vector<ColorToTemplate> colorMappings;

    void Start() override;
    // Places every mapped pixel's templates; returns the objects made. Start calls it once.
    std::vector<engine::GameObject*> GenerateLevel();

private:
    bool _generated = false;
};
