/*
 * Turns world z into a whole sorting order and gives it to the sprite every frame. Close depths
 * can tie: z = 1.25 and z = 1.29 both give -12.
 */
#include "game/presentation/SpriteDepthOrderSystem.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

int DepthSortingOrder(float worldZ) {
    const float order = std::trunc(-10.0f * worldZ);
    return order == 0.0f ? 0 : static_cast<int>(order);  // no "-0"
}

void SpriteDepthOrderSystem::Update() {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        sprite->sortingOrder = DepthSortingOrder(transform()->position().z);
    }
}
