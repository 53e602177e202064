/*
 * Looks up the current store in a list and switches the slave objects to match. Awake and OnEnable
 * share Apply and differ only in the step name they log.
 */
#include "game/platform/DependsOnTargetPlatforms.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/platform/BuildParameters.h"
#include "game/platform/Log.h"

namespace Tarnwick::Platform {

void DependsOnTargetPlatforms::Awake() {
    Apply("Awake()");
}

void DependsOnTargetPlatforms::OnEnable() {
    Apply("OnEnable()");
}

void DependsOnTargetPlatforms::Apply(const char* step) {
    Log::DebugEnter(this, step);
    // The inequality flips the result under Invert: a listed store gives true != true, so the
    // slaves go off.
    const bool on = IsTargetActive() != Invert;
    for (const auto& slave : Slaves) {
        if (slave) slave->SetActive(on);
    }
    Log::DebugExit(this, step);
}

bool DependsOnTargetPlatforms::IsTargetActive() const {
    const TargetStorePlatform store = BuildParameters::TargetStore();
    Log::DebugEnter(this, std::string("IsTargetActive(") + TargetStorePlatformName(store) + ")");
    // An empty list matches no store.
    const bool active =
        std::find(TargetPlatforms.begin(), TargetPlatforms.end(), store) != TargetPlatforms.end();
    Log::DebugExit(this, std::string("IsTargetActive() : ") + (active ? "True" : "False"));
    return active;
}

}  // namespace Tarnwick::Platform
