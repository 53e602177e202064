#pragma once

#include <optional>
#include <string>

#include "game/core/GameSettings.h"
#include "game/platform/TargetStorePlatform.h"

namespace Tarnwick::Platform {

// The run-time choice of a build kind: which store a run acts as (`--store NAME`), which kind
// of device it runs on (`--device-platform NAME`) and the publisher's name (`--company NAME`).
// One binary holds every branch; these pick one before the first scene. Names are the
// enumerations' member names, in any letter case ("PS4_SIEE", "nintendoswitch").
class PlatformChoice {
public:
    static std::optional<TargetStorePlatform> ParseStore(const std::string& name);
    static std::optional<GameSettings::Platform> ParseDevicePlatform(const std::string& name);
    static const char* DevicePlatformName(GameSettings::Platform platform);
    // "STEAM, VIVEPORT, ...": the accepted names, for messages and help.
    static std::string StoreNames();
    static std::string DevicePlatformNames();

    // Sets the target store, the device platform and the company name that are given (empty:
    // the build's own), and logs each change. Returns false, logging why, for an unknown name;
    // the known ones are applied all the same.
    static bool Apply(const std::string& store, const std::string& devicePlatform,
                      const std::string& company);
};

}  // namespace Tarnwick::Platform
