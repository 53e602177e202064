#pragma once

#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

// The frames of a character wearing one skin: frame 0 stands, the others walk.
struct PlayerSkin {
    std::vector<std::shared_ptr<engine::Sprite>> CharacterSprites;
    // The clothing layer drawn over the body, frame for frame.
    std::vector<std::shared_ptr<engine::Sprite>> ClothingSprites;
};
