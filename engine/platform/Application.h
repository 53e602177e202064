#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

// The running application: its frame rate, quitting, the browser, the system language, what
// the build is (names, version, flags), its command line, its log. Process-wide, like the
// process it describes. The flags and names have setters so tests and the program can say
// what a build is.
class Application {
public:
    // Frames a second the frame loop aims at; -1 (the start value) leaves it to the loop.
    static int targetFrameRate();
    static void set_targetFrameRate(int framesPerSecond);

    // Asks the current engine to stop after this frame.
    static void Quit();

    // Opens an http or https address in the system browser; anything else is refused and
    // logged. False when nothing was opened.
    static bool OpenURL(const std::string& address);
    // Whether OpenURL would take the address (http/https with a host, no spaces).
    static bool IsOpenableURL(const std::string& address);
    // The program that opens addresses ("xdg-open"); tests put a recorder in its place.
    static void SetURLOpener(const std::string& program);

    // From LANGUAGE, LC_ALL, LC_MESSAGES and LANG, unless set.
    static SystemLanguage systemLanguage();
    static void set_systemLanguage(std::optional<SystemLanguage> language);

    static std::string companyName();
    static void set_companyName(const std::string& name);
    static std::string productName();
    static void set_productName(const std::string& name);
    static std::string version();
    static void set_version(const std::string& version);

    static RuntimePlatform platform();
    static void set_platform(RuntimePlatform platform);
    // Follows the platform (Android, iPhone) unless set.
    static bool isMobilePlatform();
    static void set_isMobilePlatform(std::optional<bool> mobile);
    static bool isEditor();
    static void set_isEditor(bool editor);
    // True in builds with assertions (Debug), unless set.
    static bool isDevelopmentBuild();
    static void set_isDevelopmentBuild(std::optional<bool> development);

    // The program's path followed by its arguments.
    static std::vector<std::string> GetCommandLineArgs();
    static void SetCommandLine(std::vector<std::string> programAndArgs);

    // Where the user's data lives (the preferences store's directory).
    static std::string persistentDataPath();

    // Log-message notification: every line of the engine's log reaches the listeners with its
    // stack trace (errors only; empty for the rest) and its type.
    using LogListener =
        std::function<void(const std::string& message, const std::string& stackTrace, LogType)>;
    static int AddLogMessageListener(LogListener listener);
    static void RemoveLogMessageListener(int id);

    // Copies the log into fizzmarket.log in the data directory (see LogFile).
    static bool EnableLogFile();
    static void DisableLogFile();
};

}  // namespace engine
