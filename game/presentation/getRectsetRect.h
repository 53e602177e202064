#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

// At creation, setRT takes the rectangle size of getRT.
class getRectsetRect : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> getRT;
    engine::Ref<engine::RectTransform> setRT;

    void Awake() override;
};
