// One engine frame of N active objects, each with an Update and a running routine, against a
// bare loop making the same virtual calls and resuming the same coroutines by hand, at 1,000,
// 10,000 and 100,000 objects. After the runs it prints the ratio engine / bare for each count.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <coroutine>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace {

constexpr int kCounts[] = {1000, 10000, 100000};

class Ticker : public engine::Behaviour {
public:
    int ticks = 0;
    void Start() override { StartCoroutine(Loop()); }
    void Update() override { ++ticks; }

private:
    engine::Routine Loop() {
        while (true) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    }
};

void EngineFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Engine e;
    for (int i = 0; i < n; ++i) {
        engine::GameObject::Create("T")->AddComponent<Ticker>();
    }
    e.Frame(1.0 / 60.0);
    for (auto _ : state) e.Frame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * n);
}

// The baseline: the same virtual Update and one bare coroutine resume per object, the objects
// allocated one by one in creation order as the engine's are.
struct BareTask {
    struct promise_type {
        BareTask get_return_object() {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> h;
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
    int ticks = 0;
    std::coroutine_handle<BareTask::promise_type> routine;
};
struct Plain : PlainBase {
    void Update() override { ++ticks; }
};
// A second override, as every real program has: with one, link-time optimisation proves the
// call's target and inlines it, and the baseline no longer makes the virtual call it claims to.
struct PlainOther : PlainBase {
    void Update() override { ticks += 2; }
};

BareTask PlainLoop(int* ticks) {
    while (true) {
        ++*ticks;
        co_await std::suspend_always{};
    }
}

void PlainLoopFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<PlainBase>> objs;
    for (int i = 0; i < n; ++i) {
        // All but the last are Plain; the one PlainOther keeps the call's target unknown.
        std::unique_ptr<PlainBase> p;
        if (i + 1 < n) {
            p = std::make_unique<Plain>();
        } else {
            p = std::make_unique<PlainOther>();
        }
        p->routine = PlainLoop(&p->ticks).h;
        objs.push_back(std::move(p));
    }
    benchmark::DoNotOptimize(objs.data());
    for (auto _ : state) {
        for (auto& o : objs) o->Update();
        for (auto& o : objs) o->routine.resume();
        benchmark::ClobberMemory();
    }
    for (auto& o : objs) o->routine.destroy();
    state.SetItemsProcessed(state.iterations() * n);
}

void AddCounts(benchmark::internal::Benchmark* b) {
    for (int n : kCounts) b->Arg(n);
    b->Unit(benchmark::kMicrosecond);
}
BENCHMARK(EngineFrame)->Apply(AddCounts);
BENCHMARK(PlainLoopFrame)->Apply(AddCounts);

// Prints the usual table, keeps each run's time per iteration and prints the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, as the library's own reporter does.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            times_[r.run_name.str()] = r.GetAdjustedCPUTime();
        }
    }
    void PrintRatios() const {
        std::printf("\nengine frame / bare loop (CPU time):\n");
        for (int n : kCounts) {
            const std::string arg = "/" + std::to_string(n);
            auto e = times_.find("EngineFrame" + arg);
            auto p = times_.find("PlainLoopFrame" + arg);
            if (e == times_.end() || p == times_.end() || p->second <= 0.0) continue;
            std::printf("  %7d objects: %.2fx\n", n, e->second / p->second);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
