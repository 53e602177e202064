#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/core/ColorCollection.h"
#include "game/core/ColorType.h"

// Installs the scene's colour collection for the whole process, and holds the colour rules:
// the display colour of a type and the one mixing rule of the game.
class ColorManager : public engine::Behaviour {
public:
    // The collection this scene uses.
    std::shared_ptr<const ColorCollection> Colors;

    // The collection in force. It stays when the component is gone, so a later scene without a
    // ColorManager keeps the last one.
    inline static std::shared_ptr<const ColorCollection> UsedColors;

    void Awake() override;

    // The display colour of a type; the random types draw one of their colours on every call
    // (RandomRYB: red, yellow, blue; RandomRYBOGP: those and orange, green, purple; RandomAll:
    // red to white).
    static engine::Color ColorTypeToColor(ColorType type);
    // Equal types stay as they are; two different primaries make their secondary; anything
    // else makes Gray.
    static ColorType MixColorTypes(ColorType color1, ColorType color2);
};
