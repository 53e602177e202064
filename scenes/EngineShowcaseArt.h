#pragma once

#include <memory>

namespace engine {
class SpriteAtlas;
}

// The showcase's sprite sheet: "sprites/showcase.atlas" (in the assets folder), which the art
// generator makes from the game's own sheets; without it the sheet is painted in code: floor tiles "floor_a"
// and "floor_b", flask frames "flask_0".."flask_3", walker frames "walker_0".."walker_3", plant
// stages "plant_0".."plant_2", "cauldron", "lamp" and "spark".
std::shared_ptr<engine::SpriteAtlas> ShowcaseAtlas();
