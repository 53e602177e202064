#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RoutineState.h"

namespace engine {

class Component;

// Runs the routines started on components and wakes them when their waits are over.
class RoutineScheduler {
public:
    enum class Pass { AfterUpdate, EndOfFrame, AfterFixedStep };

    explicit RoutineScheduler(const TimeState& clock) : clock_(&clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Registers the routine on `owner` and runs its first step at once.
    std::shared_ptr<RoutineState> Start(Component* owner, Routine routine, bool isInvoke = false,
                                        std::string invokeId = {});
    void Stop(const std::shared_ptr<RoutineState>& state);
    // Stops the owner's routines; delayed calls too when `includeInvokes`.
    void StopAllOf(Component* owner, bool includeInvokes);
    void Tick(Pass pass, double gameTime, double realTime, long long frame);
    // Routines waiting for the end of the frame or the next physics step wait in their own
    // short lists, so those passes do not visit every routine.
    void Park(RoutineState& s);
    size_t activeCount() const { return active_.size() - holes_; }

private:
    void Resume(Routine::Handle h);
    void Finish(RoutineState& s);
    void Compact();

    // The running routines in the order they started: a dense array of frame handles (null
    // where one finished, until the next compaction), and their records beside it.
    std::vector<Routine::Handle> active_;
    std::vector<std::shared_ptr<RoutineState>> records_;
    size_t holes_ = 0;
    std::vector<std::shared_ptr<RoutineState>> endOfFrame_;
    std::vector<std::shared_ptr<RoutineState>> fixedStep_;
    const TimeState* clock_;
};

}  // namespace engine
