#include "app/Program.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/PrefsCommand.h"
#include "app/InputWiring.h"
#include "app/ProgramOptions.h"
#include "app/SaveCommand.h"
#include "engine/backend/headless/HeadlessHost.h"
#include "engine/backend/headless/HeadlessMixerSetup.h"
#include "engine/backend/headless/HeadlessRenderDevice.h"
#include "engine/backend/sdl/SdlHost.h"
#include "engine/backend/sdl/SdlMixerSetup.h"
#include "engine/backend/sdl/SdlRenderSetup.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Assets.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/round/StoryManager.h"
#include "scenes/SceneRegistry.h"

namespace {

constexpr long long kDemoFrames = 180;  // three seconds at 60 frames a second

int Fail(const std::string& message, int code) {
    std::fprintf(stderr, "fizzmarket: %s\n", message.c_str());
    return code;
}

}  // namespace

int RunProgram(const std::string& programPath, const std::vector<std::string>& args) {
    std::vector<std::string> commandLine{programPath};
    commandLine.insert(commandLine.end(), args.begin(), args.end());
    engine::CommandLine::Set(std::move(commandLine));

    ProgramOptionsResult parsed = ParseProgramOptions(args);
    if (!parsed.ok) {
        std::fprintf(stderr, "fizzmarket: %s (see fizzmarket --help)\n", parsed.error.c_str());
        return 2;
    }
    const ProgramOptions& o = parsed.options;
    if (o.help) {
        std::fputs(ProgramUsage(), stdout);
        return 0;
    }
    // The preferences store from the command line.
    if (!o.command.empty() && o.command.front() == "prefs") {
        return RunPrefsCommand({o.command.begin() + 1, o.command.end()}, o.dataDir);
    }

    if (!o.command.empty() && o.command.front() == "save") {
        return RunSaveCommand(o.command, o.dataDir);
    }
    if (!o.command.empty()) return Fail("'" + o.command.front() + "' is not available yet", 2);

    std::uint32_t seed = o.seed ? *o.seed
                                : static_cast<std::uint32_t>(
                                      std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::InitState(seed);
    if (!o.dataDir.empty()) engine::PlayerPrefs::SetDirectory(o.dataDir);
    engine::Application::EnableLogFile();

    engine::Engine engine;
    RegisterScenes(engine);
    std::string start = !o.scene.empty() ? o.scene : (o.demo ? kDemoScene : kStartScene);
    if (!engine.HasScene(start)) return Fail("unknown scene '" + start + "'", 2);

    engine::FrameLoopOptions loop;
    loop.maxFrames = o.frames >= 0 ? o.frames : (o.demo ? kDemoFrames : -1);
    loop.frameRate = [] {
        int rate = engine::Application::targetFrameRate();
        return rate > 0 ? rate : 60;
    };
    std::unique_ptr<engine::Host> host;
    if (o.headless) {
        host = std::make_unique<engine::HeadlessHost>();
        loop.realtime = o.realtime || (o.demo && o.frames < 0);
    } else {
        auto sdl = std::make_unique<engine::SdlHost>();
        if (!sdl->Open({})) {
            return Fail("can't open a window (" + sdl->error() + "); try --headless", 1);
        }
        host = std::move(sdl);
        loop.realtime = true;
    }

    // Sound: the SDL mixer with a window, the silent recording mixer headless.
    if (o.headless) {
        engine::UseHeadlessMixer(engine, engine::Assets::Root());
    } else {
        engine::UseSdlMixer(engine, engine::Assets::Root());
    }

    // ---- input: the window's devices or a replay, and a recorder (app/InputWiring) ----
    std::string inputError;
    auto input = StartInput(engine, *host, {o.record, o.replay, o.frames >= 0, start}, seed,
                            loop.maxFrames, inputError);
    if (!input) return Fail(inputError, 1);
    // ---- end of input ----

    // ---- Rendering: the window's renderer or the headless one, text, asset files ----
    if (o.headless) {
        if (!o.screenshot.empty()) return Fail("--screenshot needs a window (drop --headless)", 2);
        engine::InstallHeadlessRendering(engine);
        engine::InstallSdlText(engine);
    } else {
        engine::InstallSdlRendering(engine, static_cast<engine::SdlHost&>(*host));
    }
    // ---- end of rendering ----

    if (o.stage) StoryManager::CurrentStage = StoryManager::ClampStage(*o.stage);
    engine::Debug::Log("Starting scene '" + start + "' (seed " + std::to_string(seed) + ")");
    engine.LoadSceneNow(start);
    engine::FrameStats stats = engine::RunFrameLoop(engine, *host, loop);
    // ---- Screenshot of the last frame ----
    if (!o.screenshot.empty()) {
        std::string why;
        if (!engine::SaveScreenshot(engine, o.screenshot, why)) {
            return Fail("couldn't take the screenshot: " + why, 1);
        }
        engine::Debug::Log("Screenshot written to " + o.screenshot);
    }
    // ---- end of screenshot ----
    std::printf("Frame statistics: %s\n", stats.Describe().c_str());
    return 0;
}
