#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

// The scheduler's record of one started routine.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    RoutineWait wait;
    const TimeState* clock = nullptr;  // the engine's time, for the waits
    Routine::Handle handle;
    Component* owner = nullptr;
    std::shared_ptr<detail::Liveness> ownerLife;
    bool running = false;  // inside resume() right now
    bool done = false;
    bool stopRequested = false;
    // Delayed calls: not stopped by deactivation, named for CancelInvoke.
    bool isInvoke = false;
    std::string invokeId;

    void SetWait(RoutineWait::Kind kind, double until) {
        wait.kind = kind;
        wait.until = until;
        wait.setFrame = clock->frameCount;
    }
};

// The common waits are set inline: a routine that waits every frame costs little.
inline void WaitForSeconds::await_suspend(Routine::Handle h) const {
    RoutineState* s = h.promise().state;
    s->SetWait(RoutineWait::Kind::GameTime, s->clock->time + seconds);
}
inline void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    RoutineState* s = h.promise().state;
    s->SetWait(RoutineWait::Kind::RealTime, s->clock->realtime + seconds);
}
inline void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().state->SetWait(RoutineWait::Kind::NextFrame, 0.0);
}

}  // namespace engine
