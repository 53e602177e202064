#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

// The scheduler's record of one started routine.
struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    std::shared_ptr<detail::Liveness> ownerLife;
    bool running = false;  // inside resume() right now
    bool done = false;
    bool stopRequested = false;
    // Delayed calls: not stopped by deactivation, named for CancelInvoke.
    bool isInvoke = false;
    std::string invokeId;

    RoutineWait& wait() { return handle.promise().wait; }
};

}  // namespace engine
