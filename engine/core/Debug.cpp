#include "engine/core/Debug.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {

namespace {
// The log sinks are process-wide: a log line may come from anywhere, even before an engine runs.
struct Sinks {
    std::vector<std::pair<int, Debug::Sink>> list;
    int nextId = 1;
    bool console = true;
    bool writing = false;
};
Sinks& TheSinks() {
    static Sinks s;
    return s;
}
}  // namespace

void Debug::Log(const std::string& m) { Write(LogType::Log, m); }
void Debug::LogWarning(const std::string& m) { Write(LogType::Warning, m); }
void Debug::LogError(const std::string& m) { Write(LogType::Error, m); }

void Debug::Write(LogType type, const std::string& message) {
    Sinks& s = TheSinks();
    if (s.console) {
        std::FILE* out = type == LogType::Log ? stdout : stderr;
        std::fputs(message.c_str(), out);
        std::fputc('\n', out);
        if (type != LogType::Log) std::fflush(out);
    }
    if (s.writing) return;  // a sink that logs must not recurse
    s.writing = true;
    auto copy = s.list;
    for (auto& [id, sink] : copy) sink(type, message);
    s.writing = false;
}

int Debug::AddSink(Sink sink) {
    Sinks& s = TheSinks();
    s.list.emplace_back(s.nextId, std::move(sink));
    return s.nextId++;
}

void Debug::RemoveSink(int id) {
    auto& l = TheSinks().list;
    std::erase_if(l, [id](auto& p) { return p.first == id; });
}

void Debug::SetConsoleEnabled(bool on) { TheSinks().console = on; }

}  // namespace engine
