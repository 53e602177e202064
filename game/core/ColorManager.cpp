/*
 * Shares one colour collection across the process. Awake must install it before ColorTypeToColor
 * can return real colours. MixColorTypes works on type values alone and needs no collection.
 */
#include "game/core/ColorManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"

void ColorManager::Awake() {
    if (!Colors) {
        engine::Debug::LogError("ColorManager on '" + gameObject()->name +
                                "' has no colour collection; keeping the one in force");
        return;
    }
    // Sharing ownership keeps the collection alive after this component is destroyed.
    UsedColors = Colors;
}

engine::Color ColorManager::ColorTypeToColor(ColorType type) {
    int index = static_cast<int>(type);
    switch (type) {
        case ColorType::RandomRYB:
            // The upper bound is left out of the draw: 1 to 3 here, red to blue. The random types'
            // own values, 11 to 13, lie past the eleven concrete entries.
            index = engine::Random::Range(1, 4);
            break;
        case ColorType::RandomRYBOGP:
            index = engine::Random::Range(1, 7);
            break;
        case ColorType::RandomAll:
            index = engine::Random::Range(1, 9);
            break;
        default:
            break;
    }
    if (!UsedColors || index < 0 || index >= static_cast<int>(UsedColors->Colors.size())) {
        // Scene data error: no collection installed, or one without this type.
        engine::Debug::LogError("ColorManager: no display colour for colour type " +
                                std::to_string(index));
        return engine::Color(1, 0, 1, 1);
    }
    return UsedColors->Colors[index];
}

ColorType ColorManager::MixColorTypes(ColorType color1, ColorType color2) {
    if (color1 == color2) return color1;
    auto either = [&](ColorType t) { return color1 == t || color2 == t; };
    if (either(ColorType::Red)) {
        // Equal types have returned already, so the other one is never Red; Red with Orange, or
        // with None, ends as Gray.
        ColorType other = color1 == ColorType::Red ? color2 : color1;
        if (other == ColorType::Yellow) return ColorType::Orange;
        if (other == ColorType::Blue) return ColorType::Purple;
        return ColorType::Gray;
    }
    if (either(ColorType::Yellow) && either(ColorType::Blue)) return ColorType::Green;
    return ColorType::Gray;
}
