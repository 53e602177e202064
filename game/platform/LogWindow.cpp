#include "game/platform/LogWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"

namespace Tarnwick::Platform {

namespace {

// FNV-1a: the same text gives the same hash in every run.
std::uint32_t StableHash(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Characters of a UTF-8 text (continuation bytes are not counted).
size_t CharacterCount(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    }));
}

}  // namespace

std::int32_t LogWindow::MessageKey(const std::string& message, const std::string& stackTrace) {
    return static_cast<std::int32_t>(StableHash(message) + StableHash(stackTrace));
}

void LogWindow::OnEnable() {
    if (!Text) {
        // Said before listening: a line written from inside the listener would come back to it.
        engine::Debug::LogWarning("LogWindow on '" + gameObject()->name +
                                  "' has no text to show the log in");
    }
    if (listener_) return;
    listener_ = engine::Application::AddLogMessageListener(
        [this](const std::string& message, const std::string& stackTrace, engine::LogType type) {
            HandleLog(message, stackTrace, type);
        });
}

void LogWindow::OnDisable() {
    if (!listener_) return;
    engine::Application::RemoveLogMessageListener(listener_);
    listener_ = 0;
}

void LogWindow::HandleLog(const std::string& message, const std::string& stackTrace,
                          engine::LogType type) {
    // Nothing in here may write to the log: it would come straight back.
    if (LogOnlyErrors && type != engine::LogType::Error) return;

    const std::int32_t key = MessageKey(message, stackTrace);
    if (std::find(_lastExceptions.begin(), _lastExceptions.end(), key) != _lastExceptions.end()) {
        return;
    }
    _lastExceptions.push_back(key);
    // Down to the limit even when it was lowered since the last message.
    while (!_lastExceptions.empty() &&
           static_cast<long long>(_lastExceptions.size()) > PreventSpamFromLast) {
        _lastExceptions.pop_front();
    }

    engine::Text* display = Text;
    if (!display) return;
    if (static_cast<long long>(CharacterCount(display->text)) > BufferSize) {
        display->text = message + "\n";
    } else {
        display->text += message + "\n";
    }
}

}  // namespace Tarnwick::Platform
