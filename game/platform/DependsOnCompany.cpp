/*
 * Sets the target object's active state from a publisher comparison, which Invert flips; without a
 * target nothing happens.
 */
#include "game/platform/DependsOnCompany.h"

#include "engine/core/GameObject.h"
#include "game/platform/CompanyManager.h"

namespace Tarnwick::Platform {

void DependsOnCompany::OnEnable() {
    if (!TargetObject) return;
    TargetObject->SetActive((CompanyManager::GetCompany() == TargetCompany) != Invert);
}

}  // namespace Tarnwick::Platform
