/*
 * Connects co_await expressions to the scheduler. Each await_suspend here leaves a wait in the
 * awaiting routine's promise, and the scheduler later reads it to decide when to resume. Awaiting
 * a fresh Routine first starts it as a child through the current engine's scheduler, while
 * awaiting a Coroutine only links to one already started.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineState.h"
#include "engine/core/detail/EngineInternals.h"

namespace engine {

namespace {
// Waits that end at a pass of their own wait in that pass's short list.
void SetParkedWait(Routine::Handle h, RoutineWait::Kind kind) {
    // The wait must be set before Park, which reads its kind to choose the list.
    h.promise().SetWait(kind, 0.0);
    detail::EngineInternals::Routines(Engine::Current()).Park(*h.promise().state);
}
// Waits for another routine, named in the record.
void SetRoutineWait(Routine::Handle h, std::shared_ptr<RoutineState> other) {
    h.promise().SetWait(RoutineWait::Kind::Routine, 0.0);
    h.promise().state->other = std::move(other);
}
}  // namespace

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        // Rethrowing recovers the exception's type. Once this handler returns, the coroutine
        // reaches its final suspend point, so the scheduler sees it as done and finishes it like
        // any other.
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Debug::LogError("Routine stopped by an unknown exception");
    }
}

void* Routine::promise_type::operator new(std::size_t size) {
    return detail::EngineInternals::AllocateSmall(size);
}
void Routine::promise_type::operator delete(void* p, std::size_t size) {
    detail::EngineInternals::FreeSmall(p, size);
}

bool Coroutine::IsRunning() const { return state_ && !state_->done; }

Coroutine::Awaiter Coroutine::operator co_await() const { return Awaiter{state_}; }

// An empty handle or a finished routine doesn't suspend the caller at all.
bool Coroutine::Awaiter::await_ready() const noexcept { return !other || other->done; }

void Coroutine::Awaiter::await_suspend(Routine::Handle h) const {
    SetRoutineWait(h, other);
}

Routine::Awaiter Routine::operator co_await() && { return Awaiter{std::move(*this), nullptr}; }

bool Routine::Awaiter::await_suspend(Routine::Handle h) {
    RoutineState* parent = h.promise().state;
    Component* owner = parent ? parent->owner : nullptr;
    started = detail::EngineInternals::Routines(Engine::Current()).Start(owner, std::move(child));
    // Returning false resumes the parent within the same step, with no wait recorded; otherwise it
    // would sit idle until a later pass.
    if (started->done) return false;  // finished in its first step: carry on at once
    SetRoutineWait(h, started);
    return true;
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    SetParkedWait(h, RoutineWait::Kind::EndOfFrame);
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
    SetParkedWait(h, RoutineWait::Kind::FixedUpdate);
}

}  // namespace engine
