/*
 * Walks the paired lists by index and paints the main camera's background on a match.
 */
#include "game/platform/SkyboxByCompany.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "game/platform/CompanyManager.h"

namespace Tarnwick::Platform {

void SkyboxByCompany::OnEnable() {
    const Company company = CompanyManager::GetCompany();
    engine::Camera* camera = engine::Camera::main();
    for (std::size_t i = 0; i < Companies.size(); ++i) {
        if (Companies[i] != company) continue;
        if (i >= Skyboxes.size()) {
            engine::Debug::LogWarning("SkyboxByCompany: no sky for entry " + std::to_string(i));
            continue;
        }
        // No break follows, so a later match overwrites an earlier one: for {A, B, A} and
        // publisher A, entry 2 wins.
        if (camera) camera->backgroundColor = Skyboxes[i];
    }
}

}  // namespace Tarnwick::Platform
