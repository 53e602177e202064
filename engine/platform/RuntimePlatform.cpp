/*
 * Maps each platform value to a fixed name; the strings are literals, so callers must not free
 * them.
 */
#include "engine/platform/RuntimePlatform.h"

namespace engine {

const char* RuntimePlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::Unknown:
            break;
    }
    // Reached for Unknown and for a number outside the enum, so the result is never null.
    return "Unknown";
}

}  // namespace engine
