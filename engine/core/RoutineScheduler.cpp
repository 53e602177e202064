#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : active_) {
        if (!s->done && !s->running) Finish(*s);
    }
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Component* owner, Routine routine,
                                                      bool isInvoke, std::string invokeId) {
    auto s = std::make_shared<RoutineState>();
    s->handle = routine.release();
    if (!s->handle) {
        s->done = true;
        return s;
    }
    s->handle.promise().state = s.get();
    s->owner = owner;
    s->ownerLife = owner ? owner->Liveness() : nullptr;
    s->isInvoke = isInvoke;
    s->invokeId = std::move(invokeId);
    active_.push_back(s);
    if (owner) owner->routines_.push_back(s);
    Resume(s);
    return s;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& keep) {
    RoutineState& s = *keep;
    if (s.done) return;
    s.wait().kind = RoutineWait::Kind::None;
    s.wait().other.reset();
    s.running = true;
    s.handle.resume();
    s.running = false;
    if (s.handle.done() || s.stopRequested) Finish(s);
}

void RoutineScheduler::Finish(RoutineState& s) {
    if (s.done) return;
    s.done = true;
    if (s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
    dirty_ = true;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->done) return;
    state->stopRequested = true;
    if (!state->running) Finish(*state);
}

void RoutineScheduler::StopAllOf(Component* owner, bool includeInvokes) {
    if (!owner) return;
    // Copy: stopping may run nothing, but keep iteration independent of the owner's list.
    auto list = owner->routines_;
    for (auto& s : list) {
        if (!includeInvokes && s->isInvoke) continue;
        Stop(s);
    }
    auto& own = owner->routines_;
    own.erase(std::remove_if(own.begin(), own.end(), [](auto& s) { return s->done; }), own.end());
}

void RoutineScheduler::Tick(Pass pass, double gameTime, double realTime, long long frame) {
    using K = RoutineWait::Kind;
    const size_t n = active_.size();  // routines started during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<RoutineState> s = active_[i];
        if (s->done || s->running) continue;
        if (s->ownerLife && !s->ownerLife->alive) {
            Finish(*s);
            continue;
        }
        const RoutineWait& w = s->wait();
        bool wake = false;
        switch (pass) {
            case Pass::AfterUpdate:
                if (w.setFrame >= frame) break;
                // Times are sums of frame deltas: a microsecond of slack absorbs rounding.
                wake = (w.kind == K::NextFrame) ||
                       (w.kind == K::GameTime && gameTime + 1e-6 >= w.until) ||
                       (w.kind == K::RealTime && realTime + 1e-6 >= w.until) ||
                       (w.kind == K::Routine && (!w.other || w.other->done));
                break;
            case Pass::EndOfFrame:
                wake = w.kind == K::EndOfFrame;
                break;
            case Pass::AfterFixedStep:
                wake = w.kind == K::FixedUpdate;
                break;
        }
        if (wake) Resume(s);
    }
    if (dirty_) Compact();
}

void RoutineScheduler::Compact() {
    for (auto& s : active_) {
        if (s->done && s->owner && s->ownerLife && s->ownerLife->alive) {
            auto& own = s->owner->routines_;
            own.erase(std::remove(own.begin(), own.end(), s), own.end());
        }
    }
    active_.erase(std::remove_if(active_.begin(), active_.end(), [](auto& s) { return s->done; }),
                  active_.end());
    dirty_ = false;
}

}  // namespace engine
