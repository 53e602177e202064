#pragma once

#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/InputRecording.h"
#include "engine/platform/Application.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/RunShell.h"

// The two ways tests run the game, both as the program runs it:
//
//   ShellResult r = RunFizzmarket("--headless --frames 10 --dump out.jsonl");  // the program
//
//   HeadlessRun run;                      // in this process, on the program's headless backend
//   ASSERT_TRUE(run.Load("EngineDemo"));  // with the game's scenes registered
//   run.Frames(60);

// Runs the program with `args` (and `env` assignments before it); its exit code and what it
// wrote to stdout and stderr.
inline ShellResult RunFizzmarket(const std::string& args, const std::string& env = {}) {
    return RunShell(env + " '" + std::string(FM_BINARY) + "' " + args + " 2>&1");
}

class HeadlessRun {
public:
    // `options` as the program would fill them from --record, --replay, --seed...; the game's
    // scenes are registered unless `gameScenes` is false (a test then registers its own).
    explicit HeadlessRun(engine::BackendOptions options = {}, bool gameScenes = true) {
        if (!options.glyphs) options.glyphs = engine::MakeSdlGlyphs();
        if (gameScenes) RegisterScenes(engine);
        backend = engine::MakeHeadlessBackend(engine, options, error);
    }
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    // False with the reason in `error` when the backend did not start.
    bool ok() const { return backend != nullptr; }
    bool Load(const std::string& scene) { return ok() && engine.LoadSceneNow(scene); }
    // `n` frames through the program's frame loop, each one step of the target frame rate.
    void Frames(long long n) {
        engine::FrameLoopOptions loop;
        loop.maxFrames = n;
        loop.realtime = false;
        loop.frameRate = [] {
            int rate = engine::Application::targetFrameRate();
            return rate > 0 ? rate : 60;
        };
        engine::RunFrameLoop(engine, backend->host(), loop);
    }
    // Plays the replay to its last frame (as the program does without --frames).
    void PlayReplay() {
        const engine::InputRecording* r = backend->replay();
        if (r && r->frames > engine.time().frameCount) Frames(r->frames - engine.time().frameCount);
    }
    engine::HeadlessMixer& mixer() { return backend->mixer(); }

    engine::Engine engine;  // outlives the backend
    std::string error;
    std::unique_ptr<engine::HeadlessBackend> backend;
};
