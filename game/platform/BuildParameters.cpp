/*
 * Keeps the program's run flags in one static record that is filled on first use. The accessors
 * pass through Ready, which runs SetUp once and then hands out references into that record. SetUp
 * starts from fixed defaults and, unless the run counts as mobile, lets command line arguments
 * switch modes on.
 */
#include "game/platform/BuildParameters.h"

#include <algorithm>
#include <string>

#include "engine/platform/CommandLine.h"
#include "game/platform/Log.h"

namespace Tarnwick::Platform {

namespace {

#if defined(__ANDROID__)
constexpr bool kMobileBuild = true;
#else
constexpr bool kMobileBuild = false;
#endif

struct Flags {
    bool ready = false;
    // Lets a read made during SetUp return at once instead of starting SetUp again.
    bool settingUp = false;
    bool mobile = kMobileBuild;
    TargetStorePlatform targetStore = TargetStorePlatform::STEAM;
    bool testMode = false;
    bool demoMode = false;
    bool debugMode = true;
};

Flags& Raw() {
    // Built on the first call, so code that runs during static initialisation can already use it.
    static Flags f;
    return f;
}

// Lower case letter by letter, the same under every locale.
std::string AsciiLower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return s;
}

void SetUp(Flags& f) {
    f.settingUp = true;
    f.targetStore = TargetStorePlatform::STEAM;
    f.testMode = false;
    f.demoMode = false;
    f.debugMode = true;

    const char* me = BuildParameters::LOG_NAME;
    Log::InfoEnter(me, "BuildSettings()");
    Log::InfoEvent(
        me, std::string("Detected Store Platform:") + TargetStorePlatformName(f.targetStore));
    if (!f.mobile) {
        for (const std::string& arg : engine::CommandLine::Args()) {
            const std::string a = AsciiLower(arg);
            // A match anywhere in the argument counts, so "-DemoMode=1" turns demo mode on, and
            // one argument can set several switches.
            if (a.find("developertestmode") != std::string::npos) {
                f.testMode = true;
                Log::InfoEvent(me, "Running in developer test mode!");
            }
            if (a.find("demomode") != std::string::npos) {
                f.demoMode = true;
                Log::InfoEvent(me, "Running in demo mode!");
            }
            if (a.find("debugmode") != std::string::npos) {
                f.debugMode = true;
                Log::InfoEvent(me, "Running in debug mode!");
            }
        }
    }
    Log::InfoExit(me, "BuildSettings()");
    f.ready = true;
    f.settingUp = false;
}

// A read while the flags are being set up sees the initial values.
Flags& Ready() {
    Flags& f = Raw();
    if (!f.ready && !f.settingUp) SetUp(f);
    return f;
}

}  // namespace

TargetStorePlatform& BuildParameters::TargetStore() {
    return Ready().targetStore;
}
bool& BuildParameters::TestMode() {
    return Ready().testMode;
}
bool& BuildParameters::DemoMode() {
    return Ready().demoMode;
}
bool& BuildParameters::DebugMode() {
    return Ready().debugMode;
}

bool BuildParameters::IsRunningOnPS4() {
    TargetStorePlatform s = TargetStore();
    return s == TargetStorePlatform::PS4_SIEE || s == TargetStorePlatform::PS4_SIEA;
}

void BuildParameters::Reset(bool mobile) {
    // Clears ready too, which makes the next read run SetUp; values assigned through the accessors
    // are lost.
    Raw() = Flags{};
    // Must follow the wipe, which puts the build's own mobile value back.
    Raw().mobile = mobile;
}

}  // namespace Tarnwick::Platform
