/*
 * Marks the object once, in Awake, ahead of later scene loads.
 */
#include "game/platform/StayAliveOverScenes.h"

#include "engine/core/Engine.h"

namespace Tarnwick::Platform {

void StayAliveOverScenes::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

}  // namespace Tarnwick::Platform
