#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Engine;

// Writes every input event the engine's feed receives to a recording file (see InputRecording)
// at the end of the frame that first sees it, and the end line when it finishes; events that no
// frame saw before the end are left out. It must not outlive its engine.
class InputRecorder {
public:
    InputRecorder(Engine& engine, const std::string& path, std::optional<std::uint32_t> seed,
                  const std::string& scene = {});
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    long long eventCount() const { return events_; }
    // Writes "end N" with the engine's last frame and closes the file (the destructor does this
    // when nobody did).
    void Finish();

private:
    void WriteSeen();

    Engine& engine_;
    std::string path_;
    std::ofstream out_;
    bool ok_ = false;
    bool dirty_ = false;  // lines wait in pending_
    std::vector<std::pair<long long, std::string>> pending_;  // frame, line
    bool finished_ = false;
    std::string error_;
    long long events_ = 0;
    int observer_ = 0;
    int system_ = 0;
};

}  // namespace engine
