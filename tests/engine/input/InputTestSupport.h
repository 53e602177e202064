#pragma once

#include <string>
#include <vector>

#include "engine/core/Debug.h"

// Collects the engine's log lines while it lives and keeps the console quiet.
class LogCapture {
public:
    LogCapture() {
        engine::Debug::SetConsoleEnabled(false);
        id_ = engine::Debug::AddSink([this](engine::LogType, const std::string& m) { lines.push_back(m); });
    }
    ~LogCapture() {
        engine::Debug::RemoveSink(id_);
        engine::Debug::SetConsoleEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(const std::string& part) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    std::vector<std::string> lines;

private:
    int id_ = 0;
};

inline constexpr double kStep = 1.0 / 60.0;
