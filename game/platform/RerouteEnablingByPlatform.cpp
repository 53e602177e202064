/*
 * Reacts to its own enabling and disabling, reading the target store afresh each time.
 */
#include "game/platform/RerouteEnablingByPlatform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/platform/BuildParameters.h"
#include "game/platform/Log.h"

namespace Tarnwick::Platform {

void RerouteEnablingByPlatform::OnEnable() {
    if (IsTargetActive()) Reroute(true);
}

void RerouteEnablingByPlatform::OnDisable() {
    if (IsTargetActive()) Reroute(false);
}

void RerouteEnablingByPlatform::Reroute(bool on) {
    // Comes before Target is set: should this call run OnDisable at once, the nested
    // Reroute(false) switches Target off, and the line below still has the last word.
    gameObject()->SetActive(false);
    if (Target) Target->SetActive(on);
}

bool RerouteEnablingByPlatform::IsTargetActive() const {
    const TargetStorePlatform store = BuildParameters::TargetStore();
    Log::DebugEnter(this, std::string("IsTargetActive(") + TargetStorePlatformName(store) + ")");
    bool active =
        std::find(TargetPlatforms.begin(), TargetPlatforms.end(), store) != TargetPlatforms.end();
    // With an empty list, inverting makes every store match.
    if (InvertPlatforms) active = !active;
    Log::DebugExit(this, std::string("IsTargetActive() : ") + (active ? "True" : "False"));
    return active;
}

}  // namespace Tarnwick::Platform
