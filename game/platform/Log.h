#pragma once

#include <chrono>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {
class Component;
}

namespace Tarnwick::Platform {

// Who writes a log line. A component gives its full class name (namespaces joined by ".") and
// the name of its object; any other object gives its class name; a plain name is used as it
// stands.
class CallingScript {
public:
    CallingScript(const char* name);                    // NOLINT: implicit, so a name can be passed
    CallingScript(const std::string& name);             // NOLINT
    CallingScript(const engine::Component& component);  // NOLINT
    CallingScript(const engine::Component* component);  // NOLINT

    template <class T>
    requires(!std::is_base_of_v<engine::Component, T> && !std::is_pointer_v<T> &&
             !std::is_convertible_v<const T&, std::string>)
        CallingScript(const T& object)  // NOLINT
        : script_(ClassName(typeid(object))) {}

    template <class T>
    requires(!std::is_base_of_v<engine::Component, T> && !std::is_same_v<T, char>)
        CallingScript(const T* object)  // NOLINT
        : script_(object ? ClassName(typeid(*object)) : ClassName(typeid(T))) {}

    // What goes between the brackets, and between the quotes (empty unless a component).
    const std::string& script() const { return script_; }
    const std::string& objectName() const { return objectName_; }

    // The readable full name of a type, namespaces joined by ".":
    // "Tarnwick.Platform.Achievements.AchievementManager".
    static std::string ClassName(const std::type_info& type);

private:
    std::string script_;
    std::string objectName_;
};

// The platform layer's log lines, one line each in the form
//   2024-05-17T14:03:09.1234567+02:00 INFO -> [Tarnwick.Platform.PlatformManager]'Managers'
//   LoadScene(3, fade=True)
// "->" marks the entry into an operation, "<-" its end, "--" a single event. Debug lines are
// written only while BuildParameters::DebugMode() is set; the others always. They go to the
// engine's log: plain messages, warnings and errors.
class Log {
public:
    enum class LogLevel { Debug, Info, Warn, Error };
    enum class LogType { Enter, Exit, Event };

    static void DebugEnter(const CallingScript& callingScript, const std::string& text);
    static void DebugExit(const CallingScript& callingScript, const std::string& text);
    static void DebugEvent(const CallingScript& callingScript, const std::string& text);
    static void InfoEnter(const CallingScript& callingScript, const std::string& text);
    static void InfoExit(const CallingScript& callingScript, const std::string& text);
    static void InfoEvent(const CallingScript& callingScript, const std::string& text);
    static void Warn(const CallingScript& callingScript, const std::string& text);
    // The text is followed by a line break and the current stack trace.
    static void Error(const CallingScript& callingScript, const std::string& text);

    static std::string BuildLogLine(const CallingScript& callingScript, const std::string& text,
                                    LogLevel logLevel, LogType logType);

    // A moment as local date and time in the round-trip form, seven fractional digits and the
    // offset from UTC: 2024-05-17T14:03:09.1234567+02:00.
    static std::string RoundTripTime(std::chrono::system_clock::time_point when);
    // The frames of the current call stack, one a line, innermost first, without this call.
    static std::string StackTrace();
};

}  // namespace Tarnwick::Platform
