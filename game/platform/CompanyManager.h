#pragma once

#include <string>

#include "game/platform/Company.h"

namespace Tarnwick::Platform {

// Which publisher the build is for: read afresh from the build's company name on every call
// (engine::Application::companyName, set from the build and overridable with --company).
class CompanyManager {
public:
    static Company GetCompany();
    // The publisher a company name stands for: "kelvaro" or "kel varo" in it, in any letter
    // case, is KELVARO (first, so a name with both words is KELVARO); "ombrix" or "omb-rix" is
    // OMBRIX; anything else UNKNOWN.
    static Company CompanyOf(const std::string& companyName);
};

}  // namespace Tarnwick::Platform
