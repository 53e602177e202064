/*
 * Keeps the process-wide settings of the running program in one lazily made state object; where an
 * optional setting holds no value, the getter falls back to the platform, the build or the
 * environment. Quitting, opening addresses, the command line, the data directory and the log file
 * are handed on to the classes that do the work. Log lines travel the other way: while listeners
 * exist, a single sink in Debug calls Notify, which passes each line to them.
 */
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PrefsFile.h"
#include "engine/platform/StackTrace.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

namespace {

// Android must be tested before Linux, because Android compilers define __linux__ as well.
constexpr RuntimePlatform kBuildPlatform =
#if defined(__ANDROID__)
    RuntimePlatform::Android;
#elif defined(__linux__)
    RuntimePlatform::LinuxPlayer;
#elif defined(_WIN32)
    RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    RuntimePlatform::OSXPlayer;
#else
    RuntimePlatform::Unknown;
#endif

// NDEBUG is the macro that switches off the standard assert, so this flag agrees with assert in
// this translation unit.
constexpr bool kAssertionsOn =
#ifdef NDEBUG
    false;
#else
    true;
#endif

struct State {
    int targetFrameRate = -1;
    std::string opener = "xdg-open";
    // No value means the environment decides; the optionals below likewise keep "not set" apart
    // from an explicit false.
    std::optional<SystemLanguage> language;
    // The build's product settings.
    std::string companyName = "Tarnwick";
    std::string productName = "Fizzmarket";
    std::string version = "0.1.0";  // the project version in CMakeLists.txt
    RuntimePlatform platform = kBuildPlatform;
    std::optional<bool> mobile;
    bool editor = false;
    std::optional<bool> development;
    std::vector<std::pair<int, Application::LogListener>> listeners;
    int nextListenerId = 1;
    // Id of the sink registered with Debug, or 0 while none is registered.
    int sink = 0;
};

// Never destroyed: log lines may still arrive while the program's statics go away.
State& St() {
    static State* s = new State;
    return *s;
}

// Takes the stack trace once, for errors only, and shares it among the listeners. Because the loop
// runs over a copy, a listener added during delivery first hears the next line, and one removed
// during it may still get this one.
void Notify(LogType type, const std::string& message) {
    const std::string trace = type == LogType::Error ? CurrentStackTrace(2) : std::string();
    auto copy = St().listeners;  // a listener may remove itself
    for (auto& [id, fn] : copy) fn(message, trace, type);
}

}  // namespace

int Application::targetFrameRate() {
    return St().targetFrameRate;
}

void Application::set_targetFrameRate(int framesPerSecond) {
    // Zero and negative rates collapse to -1: 60 stays 60, while 0 and -5 both become -1.
    St().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

void Application::Quit() {
    if (Engine* e = Engine::TryCurrent()) {
        e->RequestQuit();
    } else {
        Debug::LogWarning("Application.Quit: no engine is running");
    }
}

bool Application::IsOpenableURL(const std::string& address) {
    return UrlOpener::IsAllowed(address);
}

bool Application::OpenURL(const std::string& address) {
    std::string why;
    // The check comes before the opener runs, so a refused address never reaches the external
    // program. A refusal is logged as a warning, a failed launch as an error.
    if (!UrlOpener::IsAllowed(address, &why)) {
        Debug::LogWarning("Application.OpenURL: refused '" + PrefsFile::Escape(address) +
                          "': " + why);
        return false;
    }
    if (!UrlOpener::Open(St().opener, address, &why)) {
        Debug::LogError("Application.OpenURL: " + why);
        return false;
    }
    return true;
}

void Application::SetURLOpener(const std::string& program) {
    St().opener = program.empty() ? "xdg-open" : program;
}

SystemLanguage Application::systemLanguage() {
    // While no language is set, the environment is consulted again on each call; nothing is cached
    // here.
    return St().language ? *St().language : SystemLanguageFromEnvironment();
}

void Application::set_systemLanguage(std::optional<SystemLanguage> language) {
    St().language = language;
}

std::string Application::companyName() {
    return St().companyName;
}
void Application::set_companyName(const std::string& name) {
    St().companyName = name;
}
std::string Application::productName() {
    return St().productName;
}
void Application::set_productName(const std::string& name) {
    St().productName = name;
}
std::string Application::version() {
    return St().version;
}
void Application::set_version(const std::string& version) {
    St().version = version;
}

RuntimePlatform Application::platform() {
    return St().platform;
}
void Application::set_platform(RuntimePlatform platform) {
    St().platform = platform;
}

bool Application::isMobilePlatform() {
    // An explicit value wins even when it is false: on Android, with mobile set to false, the
    // answer is false. Without one, a platform given to set_platform decides.
    if (St().mobile) return *St().mobile;
    return St().platform == RuntimePlatform::Android ||
           St().platform == RuntimePlatform::IPhonePlayer;
}
void Application::set_isMobilePlatform(std::optional<bool> mobile) {
    St().mobile = mobile;
}

bool Application::isEditor() {
    return St().editor;
}
void Application::set_isEditor(bool editor) {
    St().editor = editor;
}

bool Application::isDevelopmentBuild() {
    return St().development ? *St().development : kAssertionsOn;
}
void Application::set_isDevelopmentBuild(std::optional<bool> development) {
    St().development = development;
}

std::vector<std::string> Application::GetCommandLineArgs() {
    return CommandLine::Args();
}

void Application::SetCommandLine(std::vector<std::string> programAndArgs) {
    CommandLine::Set(std::move(programAndArgs));
}

std::string Application::persistentDataPath() {
    return PlayerPrefs::Directory();
}

int Application::AddLogMessageListener(LogListener listener) {
    State& s = St();
    // The first listener brings the sink with it; later ones share it, so a log line is not
    // delivered twice.
    if (!s.sink) s.sink = Debug::AddSink(Notify);
    s.listeners.emplace_back(s.nextListenerId, std::move(listener));
    // Returns the id just stored, then advances. Ids start at 1 and are not reused: after adding 1
    // and 2 and removing 1, the next is 3.
    return s.nextListenerId++;
}

void Application::RemoveLogMessageListener(int id) {
    State& s = St();
    std::erase_if(s.listeners, [id](auto& p) { return p.first == id; });
    // With the last listener gone, the sink goes too, which spares errors the cost of a stack
    // trace nobody receives. Clearing the id lets the next added listener register again.
    if (s.listeners.empty() && s.sink) {
        Debug::RemoveSink(s.sink);
        s.sink = 0;
    }
}

bool Application::EnableLogFile() {
    return LogFile::Open(persistentDataPath());
}

void Application::DisableLogFile() {
    LogFile::Close();
}

}  // namespace engine
