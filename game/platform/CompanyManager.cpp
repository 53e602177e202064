/*
 * Finds the publisher by searching a lower-case copy of the build's company name for known words,
 * and gives each publisher a printable name.
 */
#include "game/platform/CompanyManager.h"

#include <algorithm>

#include "engine/platform/Application.h"

namespace Tarnwick::Platform {

const char* CompanyName(Company company) {
    switch (company) {
        case Company::UNKNOWN:
            return "UNKNOWN";
        case Company::KELVARO:
            return "KELVARO";
        case Company::OMBRIX:
            return "OMBRIX";
    }
    // Reached only with a value outside the enumeration, such as one cast from a number.
    return "UNKNOWN";
}

Company CompanyManager::GetCompany() {
    return CompanyOf(engine::Application::companyName());
}

Company CompanyManager::CompanyOf(const std::string& companyName) {
    std::string name = companyName;
    // Letter by letter, the same under every locale.
    std::transform(name.begin(), name.end(), name.begin(), [](char c) {
        // Bytes outside A to Z pass unchanged, so multi-byte UTF-8 characters stay intact.
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    auto has = [&name](const char* word) { return name.find(word) != std::string::npos; };
    if (has("kelvaro") || has("kel varo")) return Company::KELVARO;
    if (has("ombrix") || has("omb-rix")) return Company::OMBRIX;
    return Company::UNKNOWN;
}

}  // namespace Tarnwick::Platform
