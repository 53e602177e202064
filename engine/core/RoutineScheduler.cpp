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
    s->clock = clock_;
    s->owner = owner;
    s->ownerLife = owner ? owner->Liveness() : nullptr;
    s->isInvoke = isInvoke;
    s->invokeId = std::move(invokeId);
    active_.push_back(s);
    if (owner) owner->routines_.push_back(s);
    Resume(s.get());
    return s;
}

void RoutineScheduler::Resume(RoutineState* state) {
    RoutineState& s = *state;
    if (s.done) return;
    RoutineWait& w = s.wait;
    w.kind = RoutineWait::Kind::None;
    if (w.other) w.other.reset();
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

void RoutineScheduler::Park(RoutineState& s) {
    (s.wait.kind == RoutineWait::Kind::EndOfFrame ? endOfFrame_ : fixedStep_)
        .push_back(s.shared_from_this());
}

void RoutineScheduler::Tick(Pass pass, double gameTime, double realTime, long long frame) {
    using K = RoutineWait::Kind;
    if (pass != Pass::AfterUpdate) {
        const K kind = pass == Pass::EndOfFrame ? K::EndOfFrame : K::FixedUpdate;
        auto parked = std::move(pass == Pass::EndOfFrame ? endOfFrame_ : fixedStep_);
        for (auto& s : parked) {
            if (!s->done && !s->running && s->wait.kind == kind) Resume(s.get());
        }
    } else {
        const size_t n = active_.size();  // routines started during the pass wait for the next
        for (size_t i = 0; i < n; ++i) {
            // A raw pointer is safe: active_ keeps every state alive until Compact below.
            RoutineState* s = active_[i].get();
            const RoutineWait& w = s->wait;
            if (s->done || s->running || w.setFrame >= frame) continue;
            // Times are sums of frame deltas: a microsecond of slack absorbs rounding.
            const bool wake = (w.kind == K::NextFrame) ||
                              (w.kind == K::GameTime && gameTime + 1e-6 >= w.until) ||
                              (w.kind == K::RealTime && realTime + 1e-6 >= w.until) ||
                              (w.kind == K::Routine && (!w.other || w.other->done));
            if (wake) Resume(s);
        }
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
