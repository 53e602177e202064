/*
 * Sets the shared device platform to Mobile when Start runs.
 */
#include "game/platform/InitPlatform.h"

#include "game/core/GameSettings.h"

namespace Tarnwick::Platform {

void InitPlatform::Start() {
    GameSettings::CurrentPlatform = GameSettings::Platform::Mobile;
}

}  // namespace Tarnwick::Platform
