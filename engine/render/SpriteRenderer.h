#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/ISpriteTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite lying on the floor at its object: the sprite's x along the object's x and its
// y along the object's z, so it faces the camera; the object's scale and turn apply.
class SpriteRenderer : public Renderer, public ISpriteTarget {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // Size on the floor in world units (with the object's scale).
    Vector2 size() const;

    void SetAnimatedSprite(const std::shared_ptr<Sprite>& s) override { sprite = s; }
    void Draw(const WorldView& view, const Vector3& position, DrawList& out) override;
};

}  // namespace engine
