/*
 * Deactivates the object rather than destroying it, so other code can still switch it on.
 */
#include "game/platform/OnlyInDevelopment.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"

namespace Tarnwick::Platform {

void OnlyInDevelopment::Awake() {
    if (!engine::Application::isDevelopmentBuild()) gameObject()->SetActive(false);
}

}  // namespace Tarnwick::Platform
