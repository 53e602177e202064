#pragma once

#include <coroutine>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

class Component;
class RoutineScheduler;
struct RoutineState;
struct TimeState;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind : unsigned char {
        None,
        NextFrame,
        EndOfFrame,
        FixedUpdate,
        GameTime,
        RealTime,
        Routine,  // the routine its record names as `other`
    };
    double until = 0.0;      // for GameTime and RealTime
    long long setFrame = 0;  // frame in which the wait began; it never ends in that frame
    Kind kind = Kind::None;
};

// The return type of a routine: `Routine Blink() { ...; co_await WaitForSeconds{0.5f}; }`.
// A routine does nothing until it is started on a component with StartCoroutine.
class Routine {
public:
    struct promise_type {
        // What the scheduler reads every frame lives here, on the frame's first cache line
        // beside its resume pointer; the routine's record (RoutineState) is read only when it
        // starts, stops or finishes.
        RoutineWait wait;
        bool running = false;              // inside resume() right now
        bool stopRequested = false;        // stopped while running: finished when its step returns
        const TimeState* clock = nullptr;  // the engine's time, for the waits
        RoutineState* state = nullptr;     // set when the routine is started

        inline void SetWait(RoutineWait::Kind kind, double until);

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
        // Frames come from the current engine's slabs, in the order routines are made.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // `co_await Child();` inside a routine starts the child on the same component and waits
    // until it has finished.
    struct Awaiter;
    Awaiter operator co_await() &&;

private:
    Handle handle_;
};

// A started routine: pass it to StopCoroutine, or co_await it from another routine.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    explicit operator bool() const { return static_cast<bool>(state_); }

    struct Awaiter;
    Awaiter operator co_await() const;

private:
    std::shared_ptr<RoutineState> state_;
};

// Waits.
struct WaitForSeconds {
    float seconds;  // game time: a time scale of 0 halts it
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct Coroutine::Awaiter {
    std::shared_ptr<RoutineState> other;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct Routine::Awaiter {
    Routine child;
    std::shared_ptr<RoutineState> started;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace engine

#include "engine/core/Time.h"

namespace engine {

// The common waits are set inline: a routine that waits every frame costs little.
inline void Routine::promise_type::SetWait(RoutineWait::Kind kind, double until) {
    wait.until = until;
    wait.setFrame = clock->frameCount;
    wait.kind = kind;
}
inline void WaitForSeconds::await_suspend(Routine::Handle h) const {
    Routine::promise_type& p = h.promise();
    p.SetWait(RoutineWait::Kind::GameTime, p.clock->time + seconds);
}
inline void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    Routine::promise_type& p = h.promise();
    p.SetWait(RoutineWait::Kind::RealTime, p.clock->realtime + seconds);
}
inline void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().SetWait(RoutineWait::Kind::NextFrame, 0.0);
}

}  // namespace engine
