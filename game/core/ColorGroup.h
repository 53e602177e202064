#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// Paints a set of menu images in one colour when it is created.
class ColorGroup : public engine::Behaviour {
public:
    engine::Color setColor = engine::Color::white();
    std::vector<engine::Ref<engine::Image>> cImages;

    void Awake() override;
};
