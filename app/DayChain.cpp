/*
 * Runs shop days back to back in one process and reports memory after each. ChainDays hooks scene
 * loading: whenever the shop scene loads, its listener wraps the round manager's day-ended
 * callback. When that callback fires, it logs the figures from the two memory functions and loads
 * the shop again, which brings control back to the listener for the next day. One shared counter
 * carries the number of days played from scene to scene.
 */
#include "app/DayChain.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/bots/BotCrew.h"
#include "game/core/SaveFileManager.h"
#include "game/round/GamePlayManager.h"
#include "game/round/StoryManager.h"
#include "scenes/ShopScene.h"

#if defined(__SANITIZE_ADDRESS__)
#define FM_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FM_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef FM_ADDRESS_SANITIZER
// The sanitizer runtime's own count of what the program has allocated and not freed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

long ResidentMemoryKiB() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long size = 0;
    long resident = 0;
    const int read = std::fscanf(f, "%ld %ld", &size, &resident);
    std::fclose(f);
    if (read != 2) return 0;
    // statm counts pages, so with 4096-byte pages 500 resident pages give 500 * 4 = 2000 KiB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long HeapInUseKiB() {
#ifdef FM_ADDRESS_SANITIZER
    // What the game holds, without the sanitizer's quarantine and bookkeeping.
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#elif defined(__GLIBC__)
    const struct mallinfo2 m = mallinfo2();
    // hblkhd adds the blocks glibc maps directly with mmap; uordblks leaves them out, so large
    // allocations would be missing without it.
    return static_cast<long>((m.uordblks + m.hblkhd) / 1024);
#else
    return 0;
#endif
}

void ChainDays(engine::Engine& engine, int days) {
    if (days <= 1) return;
    // The listener and the callbacks outlive this call and must see one count, hence the shared
    // pointer.
    auto played = std::make_shared<int>(0);
    engine.AddSceneLoadedListener([days, played](engine::Scene& scene) {
        if (scene.name() != kShopScene) return;
        auto* round = engine::FindObjectOfType<GamePlayManager>(true);
        auto* crew = engine::FindObjectOfType<BotCrew>(true);
        if (!round || !crew) return;
        // Only the last day ends the run; the crew leaves the others to the chain.
        crew->QuitWhenDone = *played + 1 >= days;
        engine::Ref<GamePlayManager> day = round;
        // The old handler is captured before the assignment replaces it, and runs before the
        // count, the log line and the next load.
        round->onDayEnded = [days, played, day, before = round->onDayEnded] {
            if (before) before();
            ++*played;
            engine::Debug::Log("Day " + std::to_string(*played) + " of " + std::to_string(days) +
                               " played: resident memory " + std::to_string(ResidentMemoryKiB()) +
                               " KiB, heap " + std::to_string(HeapInUseKiB()) + " KiB, " +
                               std::to_string(engine::Engine::Current().objects().size()) +
                               " objects");
            if (*played >= days) return;
            const int mode = day ? day->GameMode : 0;
            // In other modes the stage stays as it is from day to day.
            if (mode == 0 || mode == 1) {
                StoryManager::CurrentStage =
                    std::clamp(StoryManager::StageFromRecord(), 1, StoryManager::LastStage);
            }
            engine::SceneManager::LoadScene(kShopScene);
        };
    });
}
