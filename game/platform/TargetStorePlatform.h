#pragma once

namespace Tarnwick::Platform {

// The store a build is made for. The two PlayStation 4 stores are the European and the
// American one.
enum class TargetStorePlatform {
    UNKNOWN = 0,
    STEAM = 1,
    VIVEPORT = 2,
    OCULUS = 3,
    PS4_SIEE = 4,
    PS4_SIEA = 5,
    WIN10 = 6,
    QUEST = 7,
    SWITCH = 8,
    XBOXONE = 9,
};

// The member's own name ("STEAM"); "UNKNOWN" for a value outside the list.
constexpr const char* TargetStorePlatformName(TargetStorePlatform store) {
    switch (store) {
        case TargetStorePlatform::UNKNOWN:
            return "UNKNOWN";
        case TargetStorePlatform::STEAM:
            return "STEAM";
        case TargetStorePlatform::VIVEPORT:
            return "VIVEPORT";
        case TargetStorePlatform::OCULUS:
            return "OCULUS";
        case TargetStorePlatform::PS4_SIEE:
            return "PS4_SIEE";
        case TargetStorePlatform::PS4_SIEA:
            return "PS4_SIEA";
        case TargetStorePlatform::WIN10:
            return "WIN10";
        case TargetStorePlatform::QUEST:
            return "QUEST";
        case TargetStorePlatform::SWITCH:
            return "SWITCH";
        case TargetStorePlatform::XBOXONE:
            return "XBOXONE";
    }
    return "UNKNOWN";
}

}  // namespace Tarnwick::Platform
