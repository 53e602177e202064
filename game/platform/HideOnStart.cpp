/*
 * Deactivates the component's own game object when Start runs.
 */
#include "game/platform/HideOnStart.h"

#include "engine/core/GameObject.h"

namespace Tarnwick::Platform {

void HideOnStart::Start() {
    gameObject()->SetActive(false);
}

}  // namespace Tarnwick::Platform
