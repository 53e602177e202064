// A busy shop floor: four bots play a whole co-operative stage-12 day on the co-op map (every
// station, the customers and enemies the day brings). It prints
//   - one frame's update on a busy floor (three customers or more and eight enemies or more on
//     the floor, four bots at work) as a share of the 16.7 ms frame budget, mean and worst;
//   - the whole day as simulated seconds per wall-clock second.
// Run the release build: build/release/bench/bench_busy_floor
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/FourBotRecord.h"
#include "engine/backend/headless/HeadlessMixerSetup.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Assets.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/bots/BotCrew.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/npc/BEHAVIORSTATES.h"
#include "game/npc/CustomerController.h"
#include "game/npc/NPCController.h"
#include "game/round/GamePlayManager.h"
#include "game/round/StoryManager.h"
#include "scenes/ShopScene.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kBudgetMs = 1000.0 / 60.0;

}  // namespace

int main() {
    using Clock = std::chrono::steady_clock;
    engine::Assets::SetRoot(FM_SOURCE_DIR "/assets");
    engine::PlayerPrefs::UseMemoryOnly();
    engine::Debug::SetConsoleEnabled(false);
    UseFourPlayerStage12Record();
    GameSettings::EnableTutorials = false;
    GameSettings::EnableSoftTutorials = false;

    engine::Engine e;
    engine::UseHeadlessMixer(e);
    e.RegisterScene(kShopScene, BuildShopScene);
    e.LoadSceneNow(kShopScene);
    BotCrew::Add();
    auto* round = engine::FindObjectOfType<GamePlayManager>();

    std::vector<double> busy;
    int mostCustomers = 0;
    int mostEnemies = 0;
    long long frames = 0;
    double worked = 0.0;
    const auto dayStart = Clock::now();
    while (round && !round->DayEnded() && frames < 60LL * 2000) {
        const auto t0 = Clock::now();
        e.Frame(kFrame);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        worked += ms;
        ++frames;
        if (frames % 30 != 0) continue;  // the floor is counted twice a second
        int customers = 0;
        for (CustomerController* c : engine::FindObjectsOfType<CustomerController>()) {
            customers += c->ActualBehaviorState == BEHAVIORSTATES::Wait ? 1 : 0;
        }
        const int enemies = static_cast<int>(engine::FindObjectsOfType<NPCController>().size());
        mostCustomers = std::max(mostCustomers, customers);
        mostEnemies = std::max(mostEnemies, enemies);
        if (customers >= 3 && enemies >= 8) busy.push_back(ms);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - dayStart).count();
    const double simulated = static_cast<double>(frames) * kFrame;

    std::printf(
        "Stage-12 co-op day, four bots: %.0f s of game time in %.2f s (%.0fx real time); "
        "mean frame %.3f ms\n",
        simulated, wall, simulated / wall, worked / static_cast<double>(frames));
    if (busy.empty()) {
        std::printf(
            "No busy frame (3+ customers and 8+ enemies); at most %d customers and %d "
            "enemies at once\n",
            mostCustomers, mostEnemies);
    } else {
        double sum = 0.0;
        for (double ms : busy) sum += ms;
        const double mean = sum / static_cast<double>(busy.size());
        const double worst = *std::max_element(busy.begin(), busy.end());
        std::printf(
            "Busy frame update (%zu frames sampled): mean %.3f ms = %.1f %% of the "
            "16.7 ms budget, worst %.3f ms = %.1f %%\n",
            busy.size(), mean, 100.0 * mean / kBudgetMs, worst, 100.0 * worst / kBudgetMs);
    }
    if (round) std::printf("%s\n", round->DayResultLine().c_str());
    return 0;
}
