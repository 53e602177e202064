#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/ColorType.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// Cycles an image through sprites, colours or colour types (shown as their display colours),
// one step every AnimationWaitTime seconds of real time, so it goes on while the game is
// paused. Enabling starts every sequence at its first element.
class ImageAnimator : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;  // its own image when not set
    bool UseSprites = false;
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;
    bool UseColors = false;
    std::vector<engine::Color> Colors;
    bool UseColorTypes = false;
    std::vector<ColorType> ColorTypes;
    float AnimationWaitTime = 2.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Animate();
    void Step();

    int currentSpriteIndex = 0;
    // Shared by colours and colour types; wrapped to the list it reads before each read, so
    // with both on (the colour types win, the index advances twice a step) the shorter list is
    // never read past its end.
    int currentColorIndex = 0;
};
