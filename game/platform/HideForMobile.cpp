/*
 * Deactivates the listed targets on the Mobile platform and leaves them as they are on any other.
 */
#include "game/platform/HideForMobile.h"

#include "engine/core/GameObject.h"
#include "game/core/GameSettings.h"

namespace Tarnwick::Platform {

void HideForMobile::Awake() {
    if (GameSettings::CurrentPlatform != GameSettings::Platform::Mobile) return;
    for (const auto& t : targets) {
        if (t) t->SetActive(false);
    }
}

}  // namespace Tarnwick::Platform
