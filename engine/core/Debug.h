#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogType { Log, Warning, Error };

// The engine's log. Lines go to every sink; with no sink added they go to stdout (plain lines)
// and stderr (warnings and errors).
class Debug {
public:
    using Sink = std::function<void(LogType, const std::string&)>;

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static void Write(LogType type, const std::string& message);

    // Adds a sink; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Whether the console sink (stdout/stderr) is on; tests and tools switch it off.
    static void SetConsoleEnabled(bool on);
};

}  // namespace engine
