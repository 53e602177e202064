/*
 * Builds sprites from a texture and a pixel rect. The whole-texture overload derives the rect, 1
 * by 1 when there is no texture, and hands over to the other.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, std::string name) {
    auto s = std::make_shared<Sprite>();
    // Reads the texture's name before the next line moves the pointer away.
    s->name = name.empty() && texture ? texture->name() : std::move(name);
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    // worldSize() divides by this, so zero, negative and NaN values become the default.
    s->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : kDefaultPixelsPerUnit;
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vector2 pivot,
                                       float pixelsPerUnit, std::string name) {
    Rect r(0, 0, texture ? static_cast<float>(texture->width()) : 1.0f,
           texture ? static_cast<float>(texture->height()) : 1.0f);
    return Create(std::move(texture), r, pivot, pixelsPerUnit, std::move(name));
}

}  // namespace engine
