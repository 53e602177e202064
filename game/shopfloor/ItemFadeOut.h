#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

// Fades its object out and removes it: 3 s after creation the sprite's alpha falls by a tenth
// every 0.1 s; once it is below 0 the object goes.
class ItemFadeOut : public engine::Behaviour {
public:
    // When unset, the object's own sprite display.
    engine::Ref<engine::SpriteRenderer> rend;

    void Start() override;

private:
    engine::Routine FadeOut();
};
