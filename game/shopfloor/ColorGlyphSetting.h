#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "game/core/ColorType.h"

// The option that puts a small glyph for its colour beside every potion, herb and dust, so that
// colour is never the only way to tell them apart. Kept in the preferences store; off until a
// player turns it on.
class ColorGlyphSetting {
public:
    inline static const std::string PrefsKey = "ShowColorGlyphs";

    static bool Enabled();
    static void SetEnabled(bool on);
    // The glyph of a colour type from the glyph sheet; null for types without one (None, the
    // random types).
    static std::shared_ptr<engine::Sprite> GlyphFor(ColorType type);
};
