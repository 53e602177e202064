#pragma once

#include <memory>

#include "engine/render/ISpriteTarget.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture (a sprite) or a plain colour (no sprite) filling its rectangle. Filled images show
// only `fillAmount` of themselves: a bar from one side (horizontal, vertical) or a clock hand's
// sweep (radial 360, starting at `fillOrigin`: 0 bottom, 1 right, 2 top, 3 left). Sliced images
// are nine-slice: the sprite's border insets (from its atlas entry, or `border` when set) keep
// the corners at their pixel size, times `pixelsPerUnitMultiplier` canvas units a pixel, however
// large the rectangle; edges and middle stretch.
class Image : public Graphic, public ISpriteTarget {
public:
    enum class Type { Simple, Filled, Sliced };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top
    bool fillClockwise = true;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    SpriteBorder border;  // overrides the sprite's own insets when not empty
    float pixelsPerUnitMultiplier = 1.0f;
    bool fillCenter = true;

    // The insets a sliced image uses: `border`, else the sprite's.
    SpriteBorder activeBorder() const;

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
    void SetAnimatedSprite(const std::shared_ptr<Sprite>& s) override { sprite = s; }
    void Populate(DrawList& out, const UIDrawContext& ctx) override;
    Vector2 preferredSize() const override;
};

}  // namespace engine
