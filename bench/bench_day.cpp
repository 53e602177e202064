// A whole headless day: four bots play a co-operative stage-12 day on the co-op map, as
// `fizzmarket --headless --autoplay` plays it, once on an unwatched headless device (no triangles
// are built, as in --headless runs) and once on a watched one (the frame is built every frame,
// as with a window). For each it prints
//   - the day as simulated seconds per wall-clock second and the mean frame;
//   - each part's share of the frame: the frame-start systems (input), the physics steps, the
//     render phase (the world's draw list and the interface's layout and drawing) and the rest
//     (every Update, FixedUpdate and LateUpdate, the bots, routines, destroys).
// Run the release build: build/release/bench/bench_day
#include <chrono>
#include <climits>
#include <cstdio>

#include "bench/FourBotRecord.h"
#include "engine/backend/headless/HeadlessMixerSetup.h"
#include "engine/backend/headless/HeadlessRenderDevice.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/Assets.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/bots/BotCrew.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/round/GamePlayManager.h"
#include "game/round/StoryManager.h"
#include "scenes/ShopScene.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;

// Time spent between a phase's first and last system, summed over the day.
struct PhaseTimer {
    Clock::time_point opened;
    double seconds = 0.0;

    void Join(engine::Engine& e, engine::FramePhase phase) {
        e.AddSystem(phase, static_cast<engine::FrameOrder>(INT_MIN),
                    [this] { opened = Clock::now(); });
        e.AddSystem(phase, static_cast<engine::FrameOrder>(INT_MAX), [this] {
            seconds += std::chrono::duration<double>(Clock::now() - opened).count();
        });
    }
};

void PlayDay(bool watched) {
    engine::Random::InitState(1);
    UseFourPlayerStage12Record();

    engine::Engine e;
    engine::UseHeadlessMixer(e);
    engine::InstallHeadlessRendering(e, watched);
    PhaseTimer start, physics, render;
    start.Join(e, engine::FramePhase::FrameStart);
    physics.Join(e, engine::FramePhase::PhysicsStep);
    render.Join(e, engine::FramePhase::Render);
    e.RegisterScene(kShopScene, BuildShopScene);
    e.LoadSceneNow(kShopScene);
    BotCrew::Add();
    auto* round = engine::FindObjectOfType<GamePlayManager>();

    long long frames = 0;
    const auto dayStart = Clock::now();
    while (round && !round->DayEnded() && frames < 60LL * 2000) {
        e.Frame(kFrame);
        ++frames;
    }
    const double wall = std::chrono::duration<double>(Clock::now() - dayStart).count();
    const double simulated = static_cast<double>(frames) * kFrame;
    const double rest = wall - start.seconds - physics.seconds - render.seconds;
    auto share = [wall](double s) { return 100.0 * s / wall; };
    std::printf(
        "%s device: %.0f s of game time in %.2f s = %.0fx real time; mean frame %.1f us\n"
        "  frame start %.1f %%, physics %.1f %%, render phase %.1f %%, updates and the rest "
        "%.1f %%\n",
        watched ? "Watched" : "Unwatched", simulated, wall, simulated / wall,
        1e6 * wall / static_cast<double>(frames), share(start.seconds), share(physics.seconds),
        share(render.seconds), share(rest));
    if (round) std::printf("  %s\n", round->DayResultLine().c_str());
}

}  // namespace

int main() {
    engine::Assets::SetRoot(FM_SOURCE_DIR "/assets");
    engine::PlayerPrefs::UseMemoryOnly();
    engine::Debug::SetConsoleEnabled(false);
    GameSettings::EnableTutorials = false;
    GameSettings::EnableSoftTutorials = false;
    std::printf("Stage-12 co-op day, four bots (5000x real time is 3.3 us a frame)\n");
    PlayDay(false);
    PlayDay(true);
    return 0;
}
