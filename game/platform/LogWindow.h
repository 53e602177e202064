#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Tarnwick::Platform {

// An on-screen copy of the engine's log. A message that is among the last few distinct ones
// shown is left out, and once the text has grown past the buffer size it starts over with the
// next message. Listens to the log while enabled.
class LogWindow : public engine::Behaviour {
public:
    // How many recent distinct messages the duplicate filter remembers.
    int PreventSpamFromLast = 5;
    // Show errors (and exceptions) only.
    bool LogOnlyErrors = false;
    // Append the stack trace of exceptions. The engine's log reports failures as errors, which
    // carry their trace in their text already, so only an exception kind would use it.
    bool ShowStackTrace = true;
    // Where the log is shown.
    engine::Ref<engine::Text> Text;
    // Characters after which the display starts over.
    int BufferSize = 2000;

    // One message of the log: what the engine's log-message notification hands over.
    void HandleLog(const std::string& message, const std::string& stackTrace, engine::LogType type);

    void OnEnable() override;
    void OnDisable() override;

    // The duplicate filter's key of a message: the hashes of the text and the trace, summed
    // with wrap-around.
    static std::int32_t MessageKey(const std::string& message, const std::string& stackTrace);

private:
    // Keys of the most recent messages, oldest first.
    std::deque<std::int32_t> _lastExceptions;
    int listener_ = 0;
};

}  // namespace Tarnwick::Platform
