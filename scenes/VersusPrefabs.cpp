/*
 * Defines the versus shop's serving hatch as a prefab whose builder function tags the root and
 * gives it a tinted counter sprite and a collider.
 */
#include "scenes/VersusPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shopfloor/ShopFloorTags.h"

using namespace engine;

Prefab ServingHatchPrefab() {
    // The builder captures nothing, so the prefab can safely outlive this call.
    return Prefab("ServingHatch", [](GameObject& root) {
        // Free for putting things down, solid for walking.
        root.tag = ShopFloorTags::Untagged;
        auto* look = root.AddComponent<SpriteRenderer>();
        look->sprite = SpriteAtlas::Load("sprites/floor.atlas")->GetSprite("counter_vertical");
        look->color = Color(1.0f, 0.82f, 0.5f, 1.0f);
        look->sortingOrder = 10;
        auto* box = root.AddComponent<BoxCollider>();
        box->size = Vector3(1.0f, 1.0f, 1.0f);
    });
}
