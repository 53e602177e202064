/*
 * Copies one colour into each listed image at Awake, and logs the missing references once as a
 * total, so one lost image doesn't stop the rest.
 */
#include "game/core/ColorGroup.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

void ColorGroup::Awake() {
    int missing = 0;
    for (const auto& ref : cImages) {
        if (engine::Image* image = ref) {
            image->color = setColor;
        } else {
            ++missing;
        }
    }
    if (missing > 0) {
        engine::Debug::LogWarning("ColorGroup on '" + gameObject()->name + "': " +
                                  std::to_string(missing) + " of its images are missing");
    }
}
