// One frame of 10,000 active objects, each with an Update and a running routine, against a plain
// loop making the same virtual calls and resuming the same coroutines by hand.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace {

constexpr int kObjects = 10000;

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
    engine::Engine e;
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject::Create("T")->AddComponent<Ticker>();
    }
    e.Frame(1.0 / 60.0);
    for (auto _ : state) e.Frame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

// The baseline: the same virtual Update and one bare coroutine resume per object.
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
};
struct Plain : PlainBase {
    int ticks = 0;
    std::coroutine_handle<BareTask::promise_type> routine;
    void Update() override { ++ticks; }
};

BareTask PlainLoop(int* ticks) {
    while (true) {
        ++*ticks;
        co_await std::suspend_always{};
    }
}

void PlainLoopFrame(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objs;
    for (int i = 0; i < kObjects; ++i) {
        auto p = std::make_unique<Plain>();
        p->routine = PlainLoop(&p->ticks).h;
        objs.push_back(std::move(p));
    }
    for (auto _ : state) {
        for (auto& o : objs) o->Update();
        for (auto& o : objs) static_cast<Plain*>(o.get())->routine.resume();
    }
    for (auto& o : objs) static_cast<Plain*>(o.get())->routine.destroy();
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(PlainLoopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
