/*
 * Turns names given as text into the global settings that platform-dependent objects read. Apply
 * drives it: each name goes through a parser that compares it with a fixed table, and a match is
 * written to BuildParameters or GameSettings. The same tables supply the list of accepted names
 * for the warnings, so parser and message agree. Apply has to run before objects read those
 * settings in their creation step.
 */
#include "game/platform/PlatformChoice.h"

#include <algorithm>
#include <array>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "game/platform/BuildParameters.h"

namespace Tarnwick::Platform {

namespace {

// Converts only ASCII letters and ignores the locale; digits, underscores and other bytes pass
// unchanged.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](char c) {
        return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return s;
}

// Both the search order and the order of names in StoreNames. A store left out here cannot be
// chosen by name.
constexpr std::array kStores = {
    TargetStorePlatform::UNKNOWN, TargetStorePlatform::STEAM,    TargetStorePlatform::VIVEPORT,
    TargetStorePlatform::OCULUS,  TargetStorePlatform::PS4_SIEE, TargetStorePlatform::PS4_SIEA,
    TargetStorePlatform::WIN10,   TargetStorePlatform::QUEST,    TargetStorePlatform::SWITCH,
    TargetStorePlatform::XBOXONE,
};

using P = GameSettings::Platform;
constexpr std::array kPlatforms = {P::Windows, P::PlayStation4,   P::PlayStation5, P::XBoxOne,
                                   P::SeriesX, P::NintendoSwitch, P::Mobile};

}  // namespace

// Only the input is raised, as the store names are upper case already: "ps4_siee" becomes
// "PS4_SIEE" and matches. Spaces are not trimmed.
std::optional<TargetStorePlatform> PlatformChoice::ParseStore(const std::string& name) {
    const std::string wanted = Upper(name);
    for (TargetStorePlatform s : kStores) {
        if (wanted == TargetStorePlatformName(s)) return s;
    }
    return std::nullopt;
}

std::optional<GameSettings::Platform> PlatformChoice::ParseDevicePlatform(const std::string& name) {
    const std::string wanted = Upper(name);
    for (P p : kPlatforms) {
        // These names are in mixed case, so both sides are raised: "nintendoswitch" and
        // "NintendoSwitch" meet as "NINTENDOSWITCH".
        if (wanted == Upper(DevicePlatformName(p))) return p;
    }
    return std::nullopt;
}

const char* PlatformChoice::DevicePlatformName(GameSettings::Platform platform) {
    switch (platform) {
        case P::Windows:
            return "Windows";
        case P::PlayStation4:
            return "PlayStation4";
        case P::PlayStation5:
            return "PlayStation5";
        case P::XBoxOne:
            return "XBoxOne";
        case P::SeriesX:
            return "SeriesX";
        case P::NintendoSwitch:
            return "NintendoSwitch";
        case P::Mobile:
            return "Mobile";
    }
    // Reached only by a value outside the enumeration.
    return "Windows";
}

std::string PlatformChoice::StoreNames() {
    std::string out;
    for (TargetStorePlatform s : kStores) {
        // The separator goes before each name but the first, so the list has no trailing comma.
        out += (out.empty() ? "" : ", ") + std::string(TargetStorePlatformName(s));
    }
    return out;
}

std::string PlatformChoice::DevicePlatformNames() {
    std::string out;
    for (P p : kPlatforms) out += (out.empty() ? "" : ", ") + std::string(DevicePlatformName(p));
    return out;
}

// The three settings are handled independently: an unknown store with device platform "SeriesX"
// returns false and leaves the store alone, yet the platform becomes SeriesX.
bool PlatformChoice::Apply(const std::string& store, const std::string& devicePlatform,
                           const std::string& company) {
    bool ok = true;
    if (!store.empty()) {
        if (auto s = ParseStore(store)) {
            BuildParameters::TargetStore() = *s;
            engine::Debug::Log(std::string("Target store: ") + TargetStorePlatformName(*s));
        } else {
            engine::Debug::LogWarning("Unknown target store '" + store + "' (one of " +
                                      StoreNames() + ")");
            ok = false;
        }
    }
    // Detection applies only when no name is given, so an explicit name wins even on a mobile
    // device.
    if (devicePlatform.empty()) {
        // A mobile device is known before any scene is made, so objects that hide for it see it.
        if (engine::Application::isMobilePlatform()) {
            GameSettings::CurrentPlatform = GameSettings::Platform::Mobile;
        }
    } else {
        if (auto p = ParseDevicePlatform(devicePlatform)) {
            GameSettings::CurrentPlatform = *p;
            engine::Debug::Log(std::string("Device platform: ") + DevicePlatformName(*p));
        } else {
            engine::Debug::LogWarning("Unknown device platform '" + devicePlatform + "' (one of " +
                                      DevicePlatformNames() + ")");
            ok = false;
        }
    }
    if (!company.empty()) {
        engine::Application::set_companyName(company);
        engine::Debug::Log("Company: " + company);
    }
    return ok;
}

}  // namespace Tarnwick::Platform
