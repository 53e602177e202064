/*
 * Sets up where a run's input comes from and whether it is recorded. StartInput loads a replay
 * first, because it can change the seed and the frame count, then starts the recorder, then SDL
 * input if the host is an SDL one. The returned object owns whatever was started, so the caller
 * has to keep it for as long as input is wanted. A replay that can't be loaded or a recorder that
 * can't start ends the setup with an error and no object.
 */
#include "app/InputWiring.h"

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/backend/sdl/SdlHost.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputRecording.h"
#include "engine/platform/Assets.h"

namespace {

class Wiring : public InputWiring {
public:
    // The recorder writes its end line before the sources go.
    std::unique_ptr<engine::ScriptedInput> replay;
    // Members are destroyed in reverse order of declaration: the recorder first, then SDL input,
    // then the replay. Keep the recorder last.
    std::unique_ptr<engine::SdlInput> sdl;
    std::unique_ptr<engine::InputRecorder> recorder;
    ~Wiring() override {
        if (recorder) recorder->Finish();
    }
};

}  // namespace

std::unique_ptr<InputWiring> StartInput(engine::Engine& engine, engine::Host& host,
                                        const InputWiringOptions& o, std::uint32_t& seed,
                                        long long& maxFrames, std::string& error) {
    auto w = std::make_unique<Wiring>();
    if (!o.replay.empty()) {
        std::string why;
        auto rec = engine::InputRecording::Load(o.replay, why);
        if (!rec) {
            error = "can't replay: " + why;
            return nullptr;
        }
        // A recording without a seed leaves the caller's in force, and an equal seed leaves the
        // generator where it stands.
        if (rec->seed && *rec->seed != seed) {
            seed = *rec->seed;
            engine::Random::InitState(seed);
        }
        // A negative count in the recording leaves the caller's maxFrames alone.
        if (!o.framesGiven && rec->frames >= 0) maxFrames = rec->frames;
        if (!rec->scene.empty() && rec->scene != o.scene) {
            engine::Debug::LogWarning("The replay was recorded in scene '" + rec->scene +
                                      "'; this run starts in '" + o.scene + "'");
        }
        w->replay = std::make_unique<engine::ScriptedInput>(engine);
        w->replay->Load(*rec);
        engine::Debug::Log("Replaying " + std::to_string(rec->events.size()) + " input events from " +
                           o.replay);
    }
    if (!o.record.empty()) {
        // The seed may have come from the replay by now, so recording while replaying passes on
        // the seed the run really uses.
        w->recorder = std::make_unique<engine::InputRecorder>(engine, o.record, seed, o.scene);
        if (!w->recorder->ok()) {
            error = w->recorder->error();
            return nullptr;
        }
        engine::Debug::Log("Recording input to " + o.record);
    }
    // After the recorder, which then sees the pads already plugged in when SDL starts.
    if (auto* sdlHost = dynamic_cast<engine::SdlHost*>(&host)) {
        engine::SdlInputOptions so;
        // With a replay, SDL input is still created but told not to take live input.
        so.liveInput = o.replay.empty();
        so.pads.mappingSearchDirs = {engine::Assets::Root()};
        w->sdl = std::make_unique<engine::SdlInput>(engine, *sdlHost, so);
    }
    return w;
}
