#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"

// Collects the engine's log lines while it lives, with the console switched off.
class LogCapture {
public:
    LogCapture() {
        engine::Debug::SetConsoleEnabled(false);
        id_ = engine::Debug::AddSink([this](engine::LogType type, const std::string& line) {
            lines.emplace_back(type, line);
        });
    }
    ~LogCapture() {
        engine::Debug::RemoveSink(id_);
        engine::Debug::SetConsoleEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The texts of the lines, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& [type, line] : lines) out.push_back(line);
        return out;
    }
    // Each line without its leading timestamp (everything up to the first space).
    std::vector<std::string> WithoutTime() const {
        std::vector<std::string> out;
        for (const auto& [type, line] : lines) out.push_back(line.substr(line.find(' ') + 1));
        return out;
    }
    void Clear() { lines.clear(); }

    std::vector<std::pair<engine::LogType, std::string>> lines;

private:
    int id_ = 0;
};
