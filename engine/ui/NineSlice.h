#pragma once

#include "engine/core/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"

namespace engine {

class DrawList;
struct LocalToLogical;

// Appends the quads of a nine-slice picture covering the local rectangle `r`: the sprite's
// `border` (in sprite pixels) times `scale` canvas units a pixel keeps the corners at a fixed
// size, shrunk together when `r` is too small for them; edges and middle (unless
// `fillCenter` is off) stretch. The sprite must have a texture.
void AppendNineSlice(DrawList& out, const LocalToLogical& map, const Rect& r, const Sprite& sprite,
                     const SpriteBorder& border, float scale, bool fillCenter, Color32 color);

}  // namespace engine
