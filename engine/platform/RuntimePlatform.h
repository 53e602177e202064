#pragma once

namespace engine {

// The kind of system the program runs on.
enum class RuntimePlatform {
    LinuxPlayer,
    WindowsPlayer,
    OSXPlayer,
    Android,
    IPhonePlayer,
    Unknown
};

const char* RuntimePlatformName(RuntimePlatform platform);

}  // namespace engine
