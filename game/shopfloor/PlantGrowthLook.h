#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

// Shows how far a plant has grown: the empty pot while idle, then three growth stages over the
// run, the last one while its herb is waiting on top.
class PlantGrowthLook : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> Fill;
    engine::Ref<engine::SpriteRenderer> Outline;
    // [empty, grow1, grow2, grow3]; the outline sprites in the same order.
    std::vector<std::shared_ptr<engine::Sprite>> FillStages;
    std::vector<std::shared_ptr<engine::Sprite>> OutlineStages;

    // The stage now shown (0 empty to 3 fully grown).
    int Stage() const { return _stage; }

    void Update() override;

private:
    int _stage = -1;
};
