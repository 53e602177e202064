#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

// Shows its frames in turn while enabled, each for TimeBetweenSprites seconds of game time, and
// starts over. A change of ObjectSprites takes effect at the start of the next pass.
class SpriteAnimator : public engine::Behaviour {
public:
    // The sprite to change; the animator's own sprite when unset.
    engine::Ref<engine::SpriteRenderer> SpriteView;
    std::vector<std::shared_ptr<engine::Sprite>> ObjectSprites;
    float TimeBetweenSprites = 0.25f;
    bool DoAnimation = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Animate();
};
