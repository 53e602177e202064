#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Host.h"

namespace engine {

class Engine;
class GlyphRasterizer;
class InputRecorder;
class ScriptedInput;
struct InputRecording;

struct BackendOptions {
    std::string assetRoot;   // sounds and the pad mapping database are looked up here
    std::string scene;       // where the run starts (a recording notes it)
    std::uint32_t seed = 0;  // the run's seed; a replay's own seed wins (see Backend::seed)
    std::string record;      // write the run's input to this file
    std::string replay;      // drive the run from this recording instead of live devices
    bool realtime = false;   // headless: pace frames by the real clock (a window always does)
    // Text glyphs; null leaves the backend's own choice (SDL_ttf with a window, approximate
    // metrics headless).
    std::shared_ptr<GlyphRasterizer> glyphs;
};

// One way of running the engine, chosen once at start: the frame host, the renderer, the sound
// device and the input sources, installed on the engine together by MakeSdlBackend (a window)
// or MakeHeadlessBackend. Every backend replays and records the same way. It must not outlive
// its engine; destroying it finishes the recording, then closes its devices.
class Backend {
public:
    virtual ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    virtual const char* name() const = 0;
    Host& host() { return *host_; }
    // Frames follow the real clock (a window, or --realtime); otherwise each is exactly one
    // step long and nothing sleeps.
    bool realtime() const { return realtime_; }
    // The run's seed: the options' one, or the replay's when it has one (the random generator
    // has then been seeded with it).
    std::uint32_t seed() const { return seed_; }
    // The recording being replayed, or null.
    const InputRecording* replay() const { return recording_.get(); }
    // Writes the last frame to a PNG file; false with a reason (headless has no picture).
    virtual bool SaveScreenshot(const std::string& path, std::string& error);
    // Writes the recording's end line now (destroying the backend does it too).
    void FinishRecording();

protected:
    Backend();
    // Loads the replay and opens the recorder; the live devices start after this, so the
    // recorder sees the pads already plugged in. False with a one-line reason.
    bool StartInput(Engine& engine, const BackendOptions& options, std::string& error);

    std::unique_ptr<Host> host_;
    bool realtime_ = false;

private:
    std::uint32_t seed_ = 0;
    std::unique_ptr<InputRecording> recording_;
    std::unique_ptr<ScriptedInput> replayInput_;
    std::unique_ptr<InputRecorder> recorder_;
};

}  // namespace engine
