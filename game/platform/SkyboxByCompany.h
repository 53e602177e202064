#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/platform/Company.h"

namespace Tarnwick::Platform {

// The scene's sky by publisher, each time it is enabled: the sky of the last entry of
// Companies that names the build's publisher (Skyboxes[i] for Companies[i]); none, the sky
// stays. Our scenes' sky is the main camera's background.
class SkyboxByCompany : public engine::Behaviour {
public:
    std::vector<Company> Companies;
    std::vector<engine::Color> Skyboxes;  // as long as Companies or longer

    void OnEnable() override;
};

}  // namespace Tarnwick::Platform
