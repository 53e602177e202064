#pragma once

#include <string>
#include <vector>

#include "engine/core/Debug.h"

// Collects the engine's log lines while it lives and keeps the console quiet.
class LogCapture {
public:
    struct Line {
        engine::LogType type;
        std::string text;
    };

    LogCapture() {
        engine::Debug::SetConsoleEnabled(false);
        id_ = engine::Debug::AddSink([this](engine::LogType t, const std::string& m) {
            lines.push_back({t, m});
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
        for (const auto& l : lines) out.push_back(l.text);
        return out;
    }
    // The texts of the lines that contain `part`, in order.
    std::vector<std::string> With(const std::string& part) const {
        std::vector<std::string> out;
        for (const auto& l : lines) {
            if (l.text.find(part) != std::string::npos) out.push_back(l.text);
        }
        return out;
    }
    // Each line without its leading timestamp (everything up to the first space).
    std::vector<std::string> WithoutTime() const {
        std::vector<std::string> out;
        for (const auto& l : lines) out.push_back(l.text.substr(l.text.find(' ') + 1));
        return out;
    }
    bool Has(engine::LogType type, const std::string& part) const {
        for (const auto& l : lines) {
            if (l.type == type && l.text.find(part) != std::string::npos) return true;
        }
        return false;
    }
    int Count(engine::LogType type) const {
        int n = 0;
        for (const auto& l : lines) n += l.type == type ? 1 : 0;
        return n;
    }
    int Count(const std::string& part) const {
        int n = 0;
        for (const auto& l : lines) n += l.text.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    void Clear() { lines.clear(); }

    std::vector<Line> lines;

private:
    int id_ = 0;
};
