#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

// The scheduler's record of one started routine: who owns it, whether it is done, what a
// `co_await` on another routine waits for. Coroutine handles share it, so it outlives the frame.
// The frame loop does not read it: the wait lives in the routine's promise.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine::Handle handle;  // null once done
    Component* owner = nullptr;
    std::shared_ptr<detail::Liveness> ownerLife;
    std::shared_ptr<RoutineState> other;  // for a RoutineWait::Kind::Routine wait
    std::size_t slot = 0;                 // place in the scheduler's active list
    bool done = false;
    // Delayed calls: not stopped by deactivation, named for CancelInvoke.
    bool isInvoke = false;
    std::string invokeId;
};

}  // namespace engine
