/*
 * Tests the device platform first and the target store second; unless both pass, Awake destroys
 * the whole object, not just this component.
 */
#include "game/platform/PCOnlyItem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/GameSettings.h"
#include "game/platform/BuildParameters.h"

namespace Tarnwick::Platform {

bool PCOnlyItem::IsDesktopBuild() {
    if (GameSettings::CurrentPlatform != GameSettings::Platform::Windows) return false;
    switch (BuildParameters::TargetStore()) {
        case TargetStorePlatform::PS4_SIEE:
        case TargetStorePlatform::PS4_SIEA:
        case TargetStorePlatform::SWITCH:
        case TargetStorePlatform::XBOXONE:
        case TargetStorePlatform::QUEST:
            return false;
        // UNKNOWN lands here too, so a Windows run with no store set counts as desktop.
        default:
            return true;
    }
}

void PCOnlyItem::Awake() {
    if (!IsDesktopBuild()) engine::Destroy(gameObject());
}

}  // namespace Tarnwick::Platform
