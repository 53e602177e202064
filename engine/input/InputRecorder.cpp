#include "engine/input/InputRecorder.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputRecording.h"

namespace engine {

InputRecorder::InputRecorder(Engine& engine, const std::string& path,
                             std::optional<std::uint32_t> seed, const std::string& scene)
    : engine_(engine), path_(path) {
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error_ = "can't write the recording '" + path + "'";
        return;
    }
    out_ << RecordingHeader(seed, scene);
    out_.flush();
    ok_ = true;
    observer_ = InputFeed::Of(engine).AddObserver([this](long long frame, const InputEvent& e) {
        // Seen by the game from `frame`: written once that frame has run (WriteSeen).
        pending_.push_back({frame, std::to_string(frame) + ' ' + FormatInputEvent(e) + '\n'});
        dirty_ = true;
    });
    system_ = engine.AddSystem(FramePhase::FrameEnd, FrameOrder::InputRecorder, [this] {
        if (!dirty_) return;
        WriteSeen();
    });
}

void InputRecorder::WriteSeen() {
    // Events given during a frame (a bot's) are seen in the next one: they wait until then, and
    // the run's last frame leaves out those no frame saw.
    const long long now = engine_.time().frameCount;
    size_t n = 0;
    while (n < pending_.size() && pending_[n].first <= now) out_ << pending_[n++].second;
    events_ += static_cast<long long>(n);
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
    out_.flush();
    dirty_ = !pending_.empty();
}

InputRecorder::~InputRecorder() { Finish(); }

void InputRecorder::Finish() {
    if (!ok_ || finished_) return;
    finished_ = true;
    WriteSeen();
    InputFeed::Of(engine_).RemoveObserver(observer_);
    engine_.RemoveSystem(system_);
    out_ << "end " << engine_.time().frameCount << '\n';
    out_.close();
    if (!out_) Debug::LogError("Couldn't finish the recording '" + path_ + "'");
}

}  // namespace engine
