#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

// Nine-slice insets in texture pixels from each edge of a sprite: the corners keep their pixel
// size when the sprite is stretched, the edges stretch along one axis and the middle along both.
struct SpriteBorder {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    bool empty() const { return left <= 0.0f && right <= 0.0f && top <= 0.0f && bottom <= 0.0f; }
    bool operator==(const SpriteBorder&) const = default;
};

// A region of a texture drawn as one picture. `rect` is in texture pixels with the origin at the
// image's top-left corner; `pivot` is the picture's anchor point, 0..1 from its bottom-left
// corner ((0.5, 0) stands a character on its feet). One world unit is `pixelsPerUnit` pixels.
class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 32.0f;

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = kDefaultPixelsPerUnit,
                                          std::string name = {});
    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture,
                                          Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = kDefaultPixelsPerUnit,
                                          std::string name = {});

    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = kDefaultPixelsPerUnit;
    // Nine-slice insets (from the atlas entry); none by default.
    SpriteBorder border;
    // True for the magenta stand-in handed out for a missing sprite.
    bool placeholder = false;

    // Size in world units.
    Vector2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // Texture coordinates of the rect (v grows downward, like the image rows).
    float u0() const { return texture && texture->width() ? rect.x / texture->width() : 0.0f; }
    float u1() const {
        return texture && texture->width() ? (rect.x + rect.width) / texture->width() : 1.0f;
    }
    float v0() const { return texture && texture->height() ? rect.y / texture->height() : 0.0f; }
    float v1() const {
        return texture && texture->height() ? (rect.y + rect.height) / texture->height() : 1.0f;
    }
};

}  // namespace engine
