/*
 * Holds the input setup that backends share. StartInput settles the seed, loads a replay into a
 * scripted source and then opens the recorder, in that order because the recorder is given the
 * seed that the replay may have replaced. A failed step returns false with a reason in the error
 * text.
 */
#include "engine/backend/Backend.h"

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputRecording.h"

namespace engine {

Backend::Backend() = default;

Backend::~Backend() {
    FinishRecording();
}

bool Backend::SaveScreenshot(const std::string&, std::string& error) {
    error = "screenshots need a window";
    return false;
}

void Backend::FinishRecording() {
    if (recorder_) recorder_->Finish();
}

bool Backend::StartInput(Engine& engine, const BackendOptions& o, std::string& error) {
    seed_ = o.seed;
    if (!o.replay.empty()) {
        std::string why;
        auto rec = InputRecording::Load(o.replay, why);
        if (!rec) {
            error = "can't replay: " + why;
            return false;
        }
        // A recording with seed 7 in a run with seed 3 sets seed_ to 7 and reseeds the generator;
        // an equal or absent seed leaves the generator alone.
        if (rec->seed && *rec->seed != seed_) {
            seed_ = *rec->seed;
            Random::InitState(seed_);
        }
        // A different scene is only worth a warning, and the replay still goes ahead.
        if (!rec->scene.empty() && rec->scene != o.scene) {
            Debug::LogWarning("The replay was recorded in scene '" + rec->scene +
                              "'; this run starts in '" + o.scene + "'");
        }
        recording_ = std::make_unique<InputRecording>(std::move(*rec));
        replayInput_ = std::make_unique<ScriptedInput>(engine);
        replayInput_->Load(*recording_);
        Debug::Log("Replaying " + std::to_string(recording_->events.size()) +
                   " input events from " + o.replay);
    }
    if (!o.record.empty()) {
        recorder_ = std::make_unique<InputRecorder>(engine, o.record, seed_, o.scene);
        if (!recorder_->ok()) {
            error = recorder_->error();
            // Dropping the recorder here keeps FinishRecording from calling Finish on one that
            // failed to open.
            recorder_.reset();
            return false;
        }
        Debug::Log("Recording input to " + o.record);
    }
    return true;
}

}  // namespace engine
