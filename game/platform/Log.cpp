/*
 * Formats the platform layer's log lines and passes them to the engine's log. The public logging
 * methods are thin wrappers that fix a level and a marker and call Write, which drops unwanted
 * debug lines, has BuildLogLine assemble the text and picks the engine call for the level.
 * CallingScript captures the writer's names as strings beforehand, and errors also get a stack
 * trace with readable function names.
 */
#include "game/platform/Log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/platform/BuildParameters.h"

namespace Tarnwick::Platform {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangler returns a buffer from malloc, so it has to be released with free and not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> out(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    // A name that can't be demangled, such as the plain C name "main", is returned as it came.
    return (status == 0 && out) ? std::string(out.get()) : std::string(mangled);
}

const char* LevelText(Log::LogLevel level) {
    switch (level) {
        case Log::LogLevel::Debug:
            return "DEBUG";
        case Log::LogLevel::Info:
            return "INFO";
        case Log::LogLevel::Warn:
            return "WARN";
        case Log::LogLevel::Error:
            return "ERROR";
    }
    return "INFO";
}

const char* Marker(Log::LogType type) {
    switch (type) {
        case Log::LogType::Enter:
            return "->";
        case Log::LogType::Exit:
            return "<-";
        case Log::LogType::Event:
            return "--";
    }
    return "--";
}

void Write(const CallingScript& who, const std::string& text, Log::LogLevel level,
           Log::LogType type) {
    // Tested before the line is built, so a suppressed debug line costs no formatting. The level
    // comes first, so the info lines that BuildParameters writes during its set-up never read the
    // flags.
    if (level == Log::LogLevel::Debug && !BuildParameters::DebugMode()) return;
    std::string line = Log::BuildLogLine(who, text, level, type);
    switch (level) {
        case Log::LogLevel::Warn:
            engine::Debug::LogWarning(line);
            break;
        case Log::LogLevel::Error:
            engine::Debug::LogError(line);
            break;
        default:
            engine::Debug::Log(line);
            break;
    }
}

// One frame of backtrace_symbols, "binary(mangled+0x1f) [0x55d0]", as "name +0x1f [0x55d0]"
// when the frame has a name, else unchanged.
std::string ReadableFrame(const std::string& frame) {
    // Each search starts at the previous hit, and a failed one passes npos on, so the single test
    // of close covers all three.
    const size_t open = frame.find('(');
    const size_t plus = open == std::string::npos ? open : frame.find('+', open);
    const size_t close = plus == std::string::npos ? plus : frame.find(')', plus);
    // A frame without a name has the plus right after the bracket, as in "game(+0x1f) [0x55d0]".
    if (close == std::string::npos || plus == open + 1) return frame;
    const std::string mangled = frame.substr(open + 1, plus - open - 1);
    // For "game(_ZN3Foo3BarEv+0x1f) [0x55d0]" this gives "Foo::Bar() +0x1f [0x55d0]"; the space
    // before the address comes from the frame itself.
    return Demangle(mangled.c_str()) + " " + frame.substr(plus, close - plus) +
           frame.substr(close + 1);
}

}  // namespace

// A null name becomes empty text, because a std::string must not be built from a null pointer.
CallingScript::CallingScript(const char* name) : script_(name ? name : "") {}
CallingScript::CallingScript(const std::string& name) : script_(name) {}
CallingScript::CallingScript(const engine::Component& component)
    : script_(ClassName(typeid(component))),
      objectName_(component.gameObject() ? component.gameObject()->name : "UNKNOWN") {}
// Accepts null, which is logged as "null" with the object name "UNKNOWN"; the pointer is tested
// before each use.
CallingScript::CallingScript(const engine::Component* component)
    : script_(component ? ClassName(typeid(*component)) : "null"),
      objectName_(component && component->gameObject() ? component->gameObject()->name
                                                       : "UNKNOWN") {}

std::string CallingScript::ClassName(const std::type_info& type) {
    std::string name = Demangle(type.name());
    // The replacement is one character long, so the search resumes right behind the new dot.
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) {
        name.replace(at, 2, ".");
    }
    return name;
}

void Log::DebugEnter(const CallingScript& c, const std::string& t) {
    Write(c, t, LogLevel::Debug, LogType::Enter);
}
void Log::DebugExit(const CallingScript& c, const std::string& t) {
    Write(c, t, LogLevel::Debug, LogType::Exit);
}
void Log::DebugEvent(const CallingScript& c, const std::string& t) {
    Write(c, t, LogLevel::Debug, LogType::Event);
}
void Log::InfoEnter(const CallingScript& c, const std::string& t) {
    Write(c, t, LogLevel::Info, LogType::Enter);
}
void Log::InfoExit(const CallingScript& c, const std::string& t) {
    Write(c, t, LogLevel::Info, LogType::Exit);
}
void Log::InfoEvent(const CallingScript& c, const std::string& t) {
    Write(c, t, LogLevel::Info, LogType::Event);
}
void Log::Warn(const CallingScript& c, const std::string& t) {
    Write(c, t, LogLevel::Warn, LogType::Event);
}
void Log::Error(const CallingScript& c, const std::string& t) {
    Write(c, t, LogLevel::Error, LogType::Event);
}

std::string Log::BuildLogLine(const CallingScript& callingScript, const std::string& text,
                              LogLevel logLevel, LogType logType) {
    std::string line = RoundTripTime(std::chrono::system_clock::now());
    line += ' ';
    line += LevelText(logLevel);
    line += ' ';
    line += Marker(logType);
    line += " [" + callingScript.script() + "]'" + callingScript.objectName() + "' " + text;
    // Only errors pay for walking the stack.
    if (logLevel == LogLevel::Error) line += "\n" + StackTrace();
    return line;
}

std::string Log::RoundTripTime(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    const auto sinceEpoch = when.time_since_epoch();
    // Rounds down and not towards zero, so the remainder stays positive before 1970 too: -0.5 s
    // becomes -1 s plus 5000000 ticks.
    const auto wholeSeconds = floor<seconds>(sinceEpoch);
    // One tick is 100 ns, which gives the seven digits: 123456700 ns becomes 1234567.
    const long long ticks = duration_cast<nanoseconds>(sinceEpoch - wholeSeconds).count() / 100;
    const std::time_t t = static_cast<std::time_t>(wholeSeconds.count());
    std::tm local{};
    // Writes into the caller's struct, whereas localtime shares one static buffer between threads.
    localtime_r(&t, &local);
    const long offset = local.tm_gmtoff;
    // The sign is printed separately, so hours and minutes need the absolute value: -12600 s
    // becomes "-03:30".
    const long offsetAbs = offset < 0 ? -offset : offset;
    char buf[128];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02ld:%02ld",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec, ticks, offset < 0 ? '-' : '+', offsetAbs / 3600,
                  (offsetAbs % 3600) / 60);
    return buf;
}

std::string Log::StackTrace() {
    // On a deeper stack the outermost frames are left out.
    constexpr int kMaxFrames = 64;
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    // The array and its strings are one allocated block, so freeing the array releases everything;
    // the strings must not be freed singly.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count),
                                                         &std::free);
    std::string out;
    for (int i = 1; i < count; ++i) {  // frame 0 is this function
        if (!out.empty()) out += '\n';
        out += "  at ";
        // When the symbol table couldn't be allocated, each frame still gets its line, with a
        // question mark.
        out += symbols ? ReadableFrame(symbols.get()[i]) : std::string("?");
    }
    return out;
}

}  // namespace Tarnwick::Platform
