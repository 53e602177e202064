#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ColorType.h"
#include "game/shopfloor/ITEMSIZE.h"
#include "game/shopfloor/ITEMTYPE.h"

namespace engine {
class Collider;
}

// Anything a player can carry: what it is, its size and colour, and the marks the last player
// who picked it up left on it. Also the item's side of being used: the pop-up, filling and
// emptying buckets and cans, taking a mixed colour, and breaking on a ground-destroying area.
class ItemInfo : public engine::Behaviour {
public:
    ITEMTYPE ItemType = ITEMTYPE::FlaskEmpty;
    ITEMSIZE ItemSize = ITEMSIZE::Default;
    ColorType ItemColorType = ColorType::None;
    // The display colour; follows the colour type except after a realistic colour mix.
    engine::Color ItemColor = engine::Color::white();
    // The sprite tinted with ItemColor (may be absent).
    engine::Ref<engine::SpriteRenderer> ItemSpriteView;
    // Buckets and watering cans: [0] empty look, [1] full look.
    std::vector<std::shared_ptr<engine::Sprite>> ItemSprites;
    bool canBeDestroyed = true;
    bool giveTips = false;
    bool reduceWaitTime = false;
    bool reduceFurnaceTime = false;
    bool reduceMortarTime = false;

    // The colour glyph shown beside coloured items while the glyph setting is on (may be absent).
    engine::Ref<engine::SpriteRenderer> ColorGlyphView;

    // Use the item on something (a well, a plant, a tank, a station, a thief).
    void UseItem();
    // Take the mix of two colour types.
    void UseItem(ColorType color1, ColorType color2);
    // Take the realistic mix of two display colours (the colour type stays).
    void UseItem(const engine::Color& color1, const engine::Color& color2);

    // Sets the colour type and its display colour together, tinting the sprite.
    void SetColorType(ColorType type);
    // Tints the item's sprite (and refreshes its glyph).
    void ApplyTint(const engine::Color& color);

    // True while the item is breaking on a ground-destroying area.
    bool IsBreaking() const { return _breaking; }

    void Start() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void DumpFields(engine::DumpWriter& out) const override;

private:
    engine::Routine GroundDestroyAnimation(ITEMTYPE type);
    void RefreshGlyph();

    bool _breaking = false;
};
