#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

// A watering can's level, bought in the upgrade shop: a level-n can waters 2 n times per
// filling at the well and looks the part.
class WateringCanController : public engine::Behaviour {
public:
    int Level = 0;
    int UsesMax = 0;
    int UsesLeft = 0;
    engine::Ref<engine::SpriteRenderer> CanSpriteView;
    // Indexed by level.
    std::vector<std::shared_ptr<engine::Sprite>> SpritesEmpty;
    std::vector<std::shared_ptr<engine::Sprite>> SpritesFull;

    void Start() override;
    void DumpFields(engine::DumpWriter& out) const override;
};
