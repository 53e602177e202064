/*
 * Picks a plant's pot and outline sprites from the state of the ObjectController on the same
 * object, read anew in each Update. The sprites are touched only when the stage changes.
 */
#include "game/shopfloor/PlantGrowthLook.h"

#include <algorithm>

#include "game/shopfloor/FloorProgressBar.h"
#include "game/shopfloor/ObjectController.h"
#include "game/shopfloor/ShopFloorTags.h"

void PlantGrowthLook::Update() {
    auto* plant = GetComponent<ObjectController>();
    if (!plant) return;
    int stage = 0;
    if (plant->IsProcessing) {
        float fraction = 0.0f;
        if (plant->ProgressSlider && plant->ProgressSlider->maxValue > 0.0f) {
            fraction = plant->ProgressSlider->value() / plant->ProgressSlider->maxValue;
        }
        // A fraction of 0.5 gives 1 + 1 = 2; a full bar gives 3, which min cuts to 2, so the stage
        // stays at 3.
        stage = 1 + std::min(2, static_cast<int>(fraction * 3.0f));
    } else if (plant->CompareTag(ShopFloorTags::IgnorePlayerTrigger)) {
        stage = 3;
    }
    if (stage == _stage) return;
    _stage = stage;
    // A list too short for the stage gives null, and the old sprite stays.
    auto at = [&](const std::vector<std::shared_ptr<engine::Sprite>>& v) {
        return stage < static_cast<int>(v.size()) ? v[stage] : nullptr;
    };
    if (Fill) {
        if (auto s = at(FillStages)) Fill->sprite = s;
    }
    if (Outline) {
        if (auto s = at(OutlineStages)) Outline->sprite = s;
    }
}
