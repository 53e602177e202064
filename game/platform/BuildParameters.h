#pragma once

#include "game/platform/TargetStorePlatform.h"

namespace Tarnwick::Platform {

// The run flags of the program: the target store and three switches that desktop builds take
// from the command line (arguments containing "developertestmode", "demomode", "debugmode").
// The flags are set up, and the findings logged, the first time anything reads them; the
// accessors return references, so `BuildParameters::TargetStore() = ...` changes a flag.
class BuildParameters {
public:
    static constexpr const char* LOG_NAME = "BuildSettings";

    static TargetStorePlatform& TargetStore();
    static bool& TestMode();
    static bool& DemoMode();
    static bool& DebugMode();
    // True exactly on the two PlayStation 4 stores.
    static bool IsRunningOnPS4();

    // Forgets the flags: the next read sets them up again from the command line and logs its
    // findings again. With `mobile`, that start acts as on a mobile device (no argument is
    // looked at). For tests.
    static void Reset(bool mobile = false);
};

}  // namespace Tarnwick::Platform
