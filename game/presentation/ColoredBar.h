#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/presentation/ColorGradient.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

// Colours the fill of the slider on its object by the slider's value, every frame.
class ColoredBar : public engine::Behaviour {
public:
    ColorGradient ColorRange;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Image> _fill;
};
