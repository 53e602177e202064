/*
 * Keeps started routines in two parallel vectors, frame handles and records, matched by slot, and
 * drives them by resuming their coroutine frames. Start runs the first step; after that Tick
 * resumes a routine once its wait is over, and Resume passes it to Finish if it ended or was
 * stopped during the step. Finish only blanks the handle's slot, so indices stay valid while Tick
 * loops, and Compact closes the gaps at the end of a pass.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : records_) {
        if (s && !s->done && !s->handle.promise().running) Finish(*s);
    }
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Component* owner, Routine routine,
                                                      bool isInvoke, std::string invokeId) {
    auto s = std::make_shared<RoutineState>();
    s->handle = routine.release();
    // An empty Routine gives a record that is already done and never takes a slot, so awaiting it
    // continues at once.
    if (!s->handle) {
        s->done = true;
        return s;
    }
    Routine::promise_type& p = s->handle.promise();
    p.state = s.get();
    p.clock = clock_;
    s->owner = owner;
    s->ownerLife = owner ? owner->Liveness() : nullptr;
    s->isInvoke = isInvoke;
    s->invokeId = std::move(invokeId);
    // The slot must equal the index in both vectors. Registration comes before the first step, so
    // that step can already be stopped through its owner.
    s->slot = active_.size();
    active_.push_back(s->handle);
    records_.push_back(s);
    if (owner) owner->record().routines.push_back(s);
    Resume(s->handle);
    return s;
}

void RoutineScheduler::Resume(Routine::Handle h) {
    Routine::promise_type& p = h.promise();
    // Drops the link to the awaited record before the step runs, since the step may set a new one.
    if (p.wait.kind == RoutineWait::Kind::Routine) p.state->other.reset();
    p.wait.kind = RoutineWait::Kind::None;
    p.running = true;
    h.resume();
    p.running = false;
    // A frame can't be destroyed while it executes, so a stop requested during the step takes
    // effect here, after resume() has returned.
    if (h.done() || p.stopRequested) Finish(*p.state);
}

void RoutineScheduler::Finish(RoutineState& s) {
    if (s.done) return;
    // Set before destroy(), which runs the destructors of the routine's locals; a nested call for
    // the same record then returns early.
    s.done = true;
    s.other.reset();
    if (s.handle) {
        s.handle.destroy();
        s.handle = {};
        active_[s.slot] = {};
        ++holes_;
    }
    // The owner's list forgets it now; records_ keeps the record alive until the compaction.
    if (s.owner && s.ownerLife && s.ownerLife->alive) {
        auto& own = s.owner->record().routines;
        auto it = std::find_if(own.begin(), own.end(), [&s](auto& r) { return r.get() == &s; });
        if (it != own.end()) own.erase(it);
    }
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    // A done record has a null handle, so this test has to come before promise().
    if (!state || state->done) return;
    Routine::promise_type& p = state->handle.promise();
    if (p.running) {
        p.stopRequested = true;
    } else {
        Finish(*state);
    }
}

void RoutineScheduler::StopAllOf(Component* owner, bool includeInvokes) {
    if (!owner) return;
    // Copy: stopping takes the routine off the owner's list.
    auto list = owner->record().routines;
    for (auto& s : list) {
        if (!includeInvokes && s->isInvoke) continue;
        Stop(s);
    }
}

void RoutineScheduler::Park(RoutineState& s) {
    (s.handle.promise().wait.kind == RoutineWait::Kind::EndOfFrame ? endOfFrame_ : fixedStep_)
        .push_back(s.shared_from_this());
}

void RoutineScheduler::Tick(Pass pass, double gameTime, double realTime, long long frame) {
    using K = RoutineWait::Kind;
    if (pass != Pass::AfterUpdate) {
        const K kind = pass == Pass::EndOfFrame ? K::EndOfFrame : K::FixedUpdate;
        // Taking the whole list leaves the member free for new entries: a routine that parks again
        // while being resumed waits for the next such pass instead of extending this loop.
        auto parked = std::move(pass == Pass::EndOfFrame ? endOfFrame_ : fixedStep_);
        for (auto& s : parked) {
            if (s->done) continue;
            const Routine::promise_type& p = s->handle.promise();
            if (!p.running && p.wait.kind == kind) Resume(s->handle);
        }
    } else {
        const size_t n = active_.size();  // routines started during the pass wait for the next
        for (size_t i = 0; i < n; ++i) {
            // Copied out by index, because a resumed routine may start others and the push_back
            // can reallocate the vector.
            const Routine::Handle h = active_[i];
            if (!h) continue;
            const Routine::promise_type& p = h.promise();
            const RoutineWait& w = p.wait;
            // A wait set in frame 10 is first tested in frame 11, even if its time is already up.
            if (p.running || w.setFrame >= frame) continue;
            // Times are sums of frame deltas: a microsecond of slack absorbs rounding.
            bool wake = false;
            switch (w.kind) {
                case K::NextFrame:
                    wake = true;
                    break;
                case K::GameTime:
                    wake = gameTime + 1e-6 >= w.until;
                    break;
                case K::RealTime:
                    wake = realTime + 1e-6 >= w.until;
                    break;
                // A child started by co_await sits in a later slot than its parent, so when it
                // finishes in this pass the parent has already been visited and wakes in the next
                // one.
                case K::Routine: {
                    const RoutineState* other = p.state->other.get();
                    wake = !other || other->done;
                    break;
                }
                default:
                    break;
            }
            if (wake) Resume(h);
        }
    }
    // A hole costs the loop a test: compact once they are an eighth of the list.
    if (holes_ > 0 && holes_ * 8 >= active_.size()) Compact();
}

void RoutineScheduler::Compact() {
    size_t w = 0;
    for (size_t r = 0; r < active_.size(); ++r) {
        if (!active_[r]) continue;
        // Moving entries down in order keeps the start order, and each moved record's slot must
        // follow. Handles A, null, C become A, C, with C's slot going from 2 to 1.
        if (w != r) {
            active_[w] = active_[r];
            records_[w] = std::move(records_[r]);
            records_[w]->slot = w;
        }
        ++w;
    }
    active_.resize(w);
    records_.resize(w);
    holes_ = 0;
}

}  // namespace engine
