/*
 * Settles platform differences in two steps. Awake copies the device platform into currentPlatform
 * and may change the target store; Start then uses that copy to pick sprites and switch objects,
 * so Awake must run first.
 */
#include "game/platform/MenuPlatformManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/platform/BuildParameters.h"
#include "game/platform/DependsOnTargetPlatforms.h"

namespace Tarnwick::Platform {

void MenuPlatformManager::Awake() {
    using P = GameSettings::Platform;
    // Set before the early returns, because Start needs it in every case.
    currentPlatform = GameSettings::CurrentPlatform;
    if (!dependsOnTargetPlatforms) return;
    if (currentPlatform != P::XBoxOne && currentPlatform != P::SeriesX &&
        currentPlatform != P::NintendoSwitch) {
        return;
    }
    BuildParameters::TargetStore() = TargetStorePlatform::SWITCH;
    for (DependsOnTargetPlatforms* d :
         dependsOnTargetPlatforms->gameObject()->GetComponents<DependsOnTargetPlatforms>()) {
        // Store and list are both replaced before Awake is called by hand, so it runs with the new
        // values.
        d->TargetPlatforms = {TargetStorePlatform::SWITCH};
        d->Awake();
    }
}

void MenuPlatformManager::Start() {
    for (PlatformGraphicsEntry& entry : platformGraphicsEntries) {
        for (const PlatformSprite& ps : entry.platformSprites) {
            if (ps.platform != currentPlatform) continue;
            if (entry.target) entry.target->sprite = ps.sprite;
            // The first sprite for the platform wins; with none, the image keeps its own.
            break;
        }
    }
    for (const PlatformSceneObject& o : platformObjectsToHide) {
        if (o.platform == currentPlatform && o.targetObject) o.targetObject->SetActive(false);
    }
    // Runs after hiding, so an object in both lists ends up active.
    for (const PlatformSceneObject& o : platformObjectsToShow) {
        if (o.platform == currentPlatform && o.targetObject) o.targetObject->SetActive(true);
    }
}

}  // namespace Tarnwick::Platform
