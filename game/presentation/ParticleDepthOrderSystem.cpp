/*
 * Sets the renderer's order with the same depth function sprites use, so both sort on one scale.
 */
#include "game/presentation/ParticleDepthOrderSystem.h"

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/presentation/SpriteDepthOrderSystem.h"

void ParticleDepthOrderSystem::Update() {
    if (auto* renderer = GetComponent<engine::Renderer>()) {
        renderer->sortingOrder = DepthSortingOrder(transform()->position().z);
    }
}
