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
        out_ << frame << ' ' << FormatInputEvent(e) << '\n';
        ++events_;
        dirty_ = true;
    });
    system_ = engine.AddSystem(FramePhase::FrameEnd, FrameOrder::InputRecorder, [this] {
        if (!dirty_) return;
        out_.flush();
        dirty_ = false;
    });
}

InputRecorder::~InputRecorder() { Finish(); }

void InputRecorder::Finish() {
    if (!ok_ || finished_) return;
    finished_ = true;
    InputFeed::Of(engine_).RemoveObserver(observer_);
    engine_.RemoveSystem(system_);
    out_ << "end " << engine_.time().frameCount << '\n';
    out_.close();
    if (!out_) Debug::LogError("Couldn't finish the recording '" + path_ + "'");
}

}  // namespace engine
