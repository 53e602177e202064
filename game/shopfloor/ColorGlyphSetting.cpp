/*
 * Reads and writes the glyph option in the preferences store and finds the sprite that stands for
 * a colour. Enabled accepts several stored types, while SetEnabled writes an integer. GlyphFor
 * doesn't look at the option, so callers must ask Enabled themselves.
 */
#include "game/shopfloor/ColorGlyphSetting.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/render/SpriteAtlas.h"

bool ColorGlyphSetting::Enabled() {
    using engine::PlayerPrefs;
    // The stored type decides which getter is used; a type not listed counts as off.
    switch (PlayerPrefs::TypeOf(PrefsKey)) {
        case engine::PrefsType::Int:
            return PlayerPrefs::GetInt(PrefsKey) != 0;
        case engine::PrefsType::Float:
            return PlayerPrefs::GetFloat(PrefsKey) != 0.0f;
        case engine::PrefsType::String: {
            // Written by hand ("fizzmarket prefs set ShowColorGlyphs on").
            std::string v = PlayerPrefs::GetString(PrefsKey);
            // The comparison is exact: "on" enables the glyphs, but "On" or "TRUE" doesn't.
            return v == "1" || v == "true" || v == "on" || v == "yes";
        }
        default:
            return false;
    }
}

void ColorGlyphSetting::SetEnabled(bool on) {
    engine::PlayerPrefs::SetInt(PrefsKey, on ? 1 : 0);
    // Saved at once, so the choice doesn't depend on a later save.
    engine::PlayerPrefs::Save();
}

std::shared_ptr<engine::Sprite> ColorGlyphSetting::GlyphFor(ColorType type) {
    const char* name = nullptr;
    switch (type) {
        case ColorType::Red:
            name = "glyph_red";
            break;
        case ColorType::Yellow:
            name = "glyph_yellow";
            break;
        case ColorType::Blue:
            name = "glyph_blue";
            break;
        case ColorType::Orange:
            name = "glyph_orange";
            break;
        case ColorType::Green:
            name = "glyph_green";
            break;
        case ColorType::Purple:
            name = "glyph_purple";
            break;
        case ColorType::Black:
            name = "glyph_black";
            break;
        case ColorType::White:
            name = "glyph_white";
            break;
        case ColorType::Gray:
            name = "glyph_gray";
            break;
        case ColorType::Brown:
            name = "glyph_brown";
            break;
        default:
            // Leaves before the atlas is loaded. Callers must expect null here and also when the
            // atlas can't be loaded.
            return nullptr;
    }
    auto atlas = engine::SpriteAtlas::Load("sprites/glyphs.atlas");
    if (!atlas) return nullptr;
    return atlas->GetSprite(name);
}
