#pragma once

#include <memory>

namespace engine {

class Sprite;

// Something that shows one sprite at a time: what an Animator drives (a SpriteRenderer, a UI
// Image).
class ISpriteTarget {
public:
    virtual ~ISpriteTarget() = default;
    virtual void SetAnimatedSprite(const std::shared_ptr<Sprite>& sprite) = 0;
};

}  // namespace engine
