/*
 * Takes the program from its command line to its exit code. RunProgram parses the options and
 * hands subcommands to their own functions, which need no engine. For a game run it seeds the
 * random generator, registers the scenes, creates one backend, passes the options on to the game
 * and runs the frame loop on the start scene. Afterwards it finishes the recording and writes the
 * scene dump and the screenshot if asked. The steps build on each other: the backend can change
 * the seed and the run's length, and the launch options have to be set before the first scene
 * loads.
 */
#include "app/Program.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/DayChain.h"
#include "app/LocaCommand.h"
#include "app/PrefsCommand.h"
#include "app/ProgramOptions.h"
#include "app/SaveCommand.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneDump.h"
#include "engine/input/InputRecording.h"
#include "engine/platform/Application.h"
#include "engine/platform/Assets.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/GameSettings.h"
#include "game/platform/PlatformChoice.h"
#include "scenes/SceneRegistry.h"

namespace {

constexpr long long kDemoFrames = 180;  // three seconds at 60 frames a second

int Fail(const std::string& message, int code) {
    std::fprintf(stderr, "fizzmarket: %s\n", message.c_str());
    return code;
}

}  // namespace

int RunProgram(const std::string& programPath, const std::vector<std::string>& args) {
    // `args` comes without the program's path, so it is put back in front.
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
        // RunPrefsCommand expects the words after "prefs", so the first is dropped here; the other
        // two subcommands get theirs with the name still in front.
        return RunPrefsCommand({o.command.begin() + 1, o.command.end()}, o.dataDir);
    }

    if (!o.command.empty() && o.command.front() == "save") {
        return RunSaveCommand(o.command, o.dataDir);
    }
    if (!o.command.empty() && o.command.front() == "loca") return RunLocaCommand(o.command);
    if (!o.command.empty()) return Fail("'" + o.command.front() + "' is not available yet", 2);

    // Without --seed the low 32 bits of the steady clock serve, so runs differ. The seed is logged
    // before the scene starts, and passing it to --seed starts another run from the same one.
    std::uint32_t seed = o.seed ? *o.seed
                                : static_cast<std::uint32_t>(
                                      std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::InitState(seed);
    if (!o.dataDir.empty()) engine::PlayerPrefs::SetDirectory(o.dataDir);
    engine::Application::EnableLogFile();

    engine::Engine engine;
    RegisterScenes(engine);
    // --scene wins over --demo, but --demo still affects the pacing and the number of frames
    // below.
    std::string start = !o.scene.empty() ? o.scene : (o.demo ? kDemoScene : kStartScene);
    // Depends on RegisterScenes having run; the name is checked here so that a typo ends the run
    // before a backend is made.
    if (!engine.HasScene(start)) return Fail("unknown scene '" + start + "'", 2);

    if (!o.date.empty()) {
        std::string why;
        engine::LocalClock::Fix(engine, o.date, why);  // checked with the options
        engine::Debug::Log("The local date is fixed at " + o.date);
    }

    // The backend, chosen once: a window, or none (--headless).
    engine::BackendOptions bo;
    bo.assetRoot = engine::Assets::Root();
    bo.scene = start;
    bo.seed = seed;
    bo.record = o.record;
    bo.replay = o.replay;
    // A demo without --frames asks for real-time pacing, while `--demo --frames 600` does so only
    // if --realtime is given too.
    bo.realtime = o.realtime || (o.demo && o.frames < 0);
    bo.glyphs = engine::MakeSdlGlyphs();  // headless text measures as the window draws it
    std::string error;
    std::unique_ptr<engine::Backend> backend;
    if (o.headless) {
        backend = engine::MakeHeadlessBackend(engine, bo, error);
    } else {
        backend = engine::MakeSdlBackend(engine, bo, error);
    }
    if (!backend) return Fail(error, 1);
    // A replay can bring its own seed, so the launch options and the log line have to use the
    // backend's value from here on.
    seed = backend->seed();

    engine::FrameLoopOptions loop;
    // The length comes from --frames, else from the replay, else from the demo's 180, else it is
    // -1. A demo replaying 900 recorded frames therefore runs for 900.
    loop.maxFrames = o.frames >= 0 ? o.frames : (o.demo ? kDemoFrames : -1);
    if (const engine::InputRecording* replay = backend->replay(); replay && o.frames < 0) {
        if (replay->frames >= 0) loop.maxFrames = replay->frames;  // --frames decides when given
    }
    loop.realtime = backend->realtime();
    // A function rather than a number, so that the loop can ask again after the game changes its
    // target. A target of zero or less counts as 60.
    loop.frameRate = [] {
        int rate = engine::Application::targetFrameRate();
        return rate > 0 ? rate : 60;
    };

    engine::LaunchOptions launch;
    launch.scene = start;
    launch.seed = seed;
    launch.headless = o.headless;
    launch.stage = o.stage;
    launch.players = o.players;
    launch.mode = o.mode;
    launch.autoplay = o.autoplay;
    launch.store = o.store;
    launch.devicePlatform = o.devicePlatform;
    if (std::string asked = launch.Describe(); !asked.empty()) {
        engine::Debug::Log("Start options: " + asked);
    }
    // The build kind is fixed before the first scene is made: its objects read it at creation.
#ifdef FM_COMPANY_NAME
    engine::Application::set_companyName(FM_COMPANY_NAME);
#endif
    Tarnwick::Platform::PlatformChoice::Apply(launch.store, launch.devicePlatform, o.company);
    GameSettings::ApplyRunFlags();
    // `launch` is moved from here, so whatever reads it has to come before this line.
    engine::LaunchOptions::Set(engine, std::move(launch));

    engine::Debug::Log("Starting scene '" + start + "' (seed " + std::to_string(seed) + ")");
    // The listener has to be in place before the first scene loads, or a run starting in the shop
    // would miss its first day.
    ChainDays(engine, o.days);
    engine.LoadSceneNow(start);
    engine::FrameStats stats = engine::RunFrameLoop(engine, backend->host(), loop);
    // Done before the dump and the screenshot, so the recording is complete even when one of them
    // fails and returns early.
    backend->FinishRecording();
    if (!o.dump.empty()) {
        // A failed dump ends the program here, without the screenshot or the statistics.
        if (!engine::WriteSceneDump(engine, o.dump, error)) return Fail(error, 1);
        engine::Debug::Log("Scene dump written to " + o.dump);
    }
    if (!o.screenshot.empty()) {
        if (!backend->SaveScreenshot(o.screenshot, error)) {
            return Fail("couldn't take the screenshot: " + error, 1);
        }
        engine::Debug::Log("Screenshot written to " + o.screenshot);
    }
    std::printf("Frame statistics: %s\n", stats.Describe().c_str());
    return 0;
}
