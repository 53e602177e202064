/*
 * Plays sprite clips as a state machine. Update scales the frame's time by speed and hands it to
 * Step, which advances the state's clock, fires the clip events passed, takes transitions and then
 * shows the resulting frame. Every change of state goes through Enter, which resets the clock and
 * redraws. current_ points into the states of controller_, so states must not be added to or
 * removed from a controller while an Animator plays it. The controller is only read here;
 * parameter values live in this object's own maps.
 */
#include "engine/render/Animator.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ISpriteTarget.h"

namespace engine {

void Animator::set_runtimeAnimatorController(std::shared_ptr<AnimatorController> c) {
    controller_ = std::move(c);
    initialised_ = false;
    // This pointed into the previous controller's states, which may have been freed by the
    // assignment above.
    current_ = nullptr;
    state_.clear();
    frame_ = -1;
    ResetParameters();
    // Parameters are reset before this so that the default state starts with default values. If
    // the named state does not exist, current_ stays null and Step does nothing until a Play
    // succeeds.
    if (controller_ && !controller_->defaultState.empty()) Enter(controller_->defaultState, 0.0f);
    initialised_ = true;
}

void Animator::ResetParameters() {
    floats_.clear();
    ints_.clear();
    bools_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters) {
        switch (p.type) {
            case AnimatorParameterType::Float: floats_[p.name] = p.defaultFloat; break;
            case AnimatorParameterType::Int: ints_[p.name] = p.defaultInt; break;
            case AnimatorParameterType::Bool: bools_[p.name] = p.defaultBool; break;
            // Triggers share the bool map and start unset, whatever defaultBool says.
            case AnimatorParameterType::Trigger: bools_[p.name] = false; break;
        }
    }
}

Animator::Kind Animator::KindOf(const std::string& name, const char* wanted) const {
    const AnimatorParameter* p = controller_ ? controller_->FindParameter(name) : nullptr;
    if (!p) {
        // insert reports whether the name is new, so a missing parameter that is set every frame
        // is logged once per Animator rather than flooding the log. The set is kept when the
        // controller changes.
        if (warned_.insert(name).second) {
            Debug::LogWarning("Animator on '" + gameObject()->name + "': parameter '" + name +
                              "' does not exist");
        }
        return Kind::Missing;
    }
    Kind k = p->type == AnimatorParameterType::Float ? Kind::Float
             : p->type == AnimatorParameterType::Int ? Kind::Int
             : p->type == AnimatorParameterType::Bool ? Kind::Bool
                                                      : Kind::Trigger;
    (void)wanted;
    return k;
}

void Animator::SetTrigger(const std::string& n) {
    // The setters write only when the declared type matches; a call for another type leaves the
    // value as it was.
    if (KindOf(n, "trigger") == Kind::Trigger) bools_[n] = true;
}
void Animator::ResetTrigger(const std::string& n) {
    if (KindOf(n, "trigger") == Kind::Trigger) bools_[n] = false;
}
void Animator::SetBool(const std::string& n, bool v) {
    if (KindOf(n, "bool") == Kind::Bool) bools_[n] = v;
}
bool Animator::GetBool(const std::string& n) const {
    // Getters read the maps directly, so an unknown name gives false or zero without a warning.
    // This one also reads a pending trigger.
    auto it = bools_.find(n);
    return it != bools_.end() && it->second;
}
void Animator::SetInteger(const std::string& n, int v) {
    if (KindOf(n, "int") == Kind::Int) ints_[n] = v;
}
int Animator::GetInteger(const std::string& n) const {
    auto it = ints_.find(n);
    return it == ints_.end() ? 0 : it->second;
}
void Animator::SetFloat(const std::string& n, float v) {
    if (KindOf(n, "float") == Kind::Float) floats_[n] = v;
}
float Animator::GetFloat(const std::string& n) const {
    auto it = floats_.find(n);
    return it == floats_.end() ? 0.0f : it->second;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    if (!controller_ || !controller_->FindState(stateName)) {
        Debug::LogWarning("Animator on '" + gameObject()->name + "': no state '" + stateName + "'");
        return;
    }
    // Playing the state that is already current restarts it at the given point.
    Enter(stateName, normalizedTime);
}

float Animator::normalizedTime() const {
    if (!current_ || !current_->clip || current_->clip->length() <= 0) return 0.0f;
    return stateTime_ / current_->clip->length();
}

void Animator::Enter(const std::string& stateName, float normalizedTime) {
    current_ = controller_ ? controller_->FindState(stateName) : nullptr;
    state_ = current_ ? stateName : std::string();
    float len = current_ && current_->clip ? current_->clip->length() : 0.0f;
    // Converts a fraction of the clip to seconds: 6 frames at 12 per second last 0.5 s, so 0.5
    // starts at 0.25 s, on frame 3. Without a clip, or with one of no length, the clock starts at
    // 0.
    stateTime_ = normalizedTime * len;
    // Forced, because the new clip may start on the same frame number as the old one while showing
    // a different sprite.
    ShowFrame(true);
}

void Animator::OnEnable() {
    // Switching the object back on starts the machine over, like loading it again.
    if (controller_) set_runtimeAnimatorController(controller_);
}

void Animator::Update() { Step((useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed); }

void Animator::Step(float dt) {
    if (!controller_ || !current_) return;
    // With time halted the clock and events stand still, but transitions below are still tested,
    // so a trigger set during a pause takes effect.
    if (dt > 0.0f) {
        float before = stateTime_;
        stateTime_ += dt * current_->speed;
        // Events go out before transitions are tested, so those near the end of a clip are heard
        // before an exit-time transition leaves it.
        FireEvents(before, stateTime_);
    }
    // At most a few transitions a step (a chain of immediate ones settles; a loop cannot hang).
    for (int i = 0; i < 8 && TryTransitions(); ++i) {
    }
    ShowFrame(false);
}

bool Animator::Holds(const AnimatorTransition& t) const {
    if (t.hasExitTime) {
        float len = current_->clip ? current_->clip->length() : 0.0f;
        // A state whose clip has no length counts as played once through, so the default exitTime
        // of 1 is met at once instead of blocking the transition for good.
        float nt = len > 0 ? stateTime_ / len : 1.0f;
        if (nt < t.exitTime) return false;
    }
    if (t.conditions.empty() && !t.hasExitTime) return false;  // never fires on its own
    for (const AnimatorCondition& c : t.conditions) {
        auto b = bools_.find(c.parameter);
        auto f = floats_.find(c.parameter);
        auto n = ints_.find(c.parameter);
        // Numeric tests look for a float first, then an int, and read an undeclared parameter as
        // 0. The bool tests below instead fail for an undeclared parameter, in both If and IfNot.
        float value = f != floats_.end()  ? f->second
                      : n != ints_.end() ? static_cast<float>(n->second)
                                         : 0.0f;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                if (b == bools_.end() || !b->second) return false;
                break;
            case AnimatorConditionMode::IfNot:
                if (b == bools_.end() || b->second) return false;
                break;
            case AnimatorConditionMode::Greater:
                if (!(value > c.threshold)) return false;
                break;
            case AnimatorConditionMode::Less:
                if (!(value < c.threshold)) return false;
                break;
            case AnimatorConditionMode::Equals:
                if (value != c.threshold) return false;
                break;
            case AnimatorConditionMode::NotEqual:
                if (value == c.threshold) return false;
                break;
        }
    }
    return true;
}

// Takes the first transition that holds, in the order the controller lists them within each pass,
// and returns true so that Step tests again from the new state.
bool Animator::TryTransitions() {
    // Transitions from any state are looked at first, then those of the current state.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : controller_->transitions) {
            bool any = t.from.empty();
            if ((pass == 0) != any) continue;
            if (!any && t.from != state_) continue;
            // Without this, an any-state transition whose condition stays true would restart its
            // own target on every step.
            if (any && t.to == state_ && !t.canTransitionToSelf) continue;
            if (!Holds(t)) continue;
            if (!controller_->FindState(t.to)) continue;
            // Triggers are cleared only once the transition is certain to be taken; one that fails
            // a condition or names an unknown state leaves them pending.
            for (const AnimatorCondition& c : t.conditions) {
                const AnimatorParameter* p = controller_->FindParameter(c.parameter);
                if (p && p->type == AnimatorParameterType::Trigger) bools_[c.parameter] = false;
            }
            Enter(t.to, 0.0f);
            return true;
        }
    }
    return false;
}

void Animator::ShowFrame(bool force) {
    if (!current_ || !current_->clip || current_->clip->frames.empty()) return;
    const AnimationClip& clip = *current_->clip;
    int n = static_cast<int>(clip.frames.size());
    int f = static_cast<int>(std::floor(stateTime_ * clip.frameRate));
    // For 4 frames at 12 per second, 0.5 s gives f = 6: a looping clip wraps to frame 2, any other
    // holds its last frame, 3. Adding n keeps the index in range when a negative start time makes
    // f negative.
    f = clip.loop ? ((f % n) + n) % n : std::clamp(f, 0, n - 1);
    if (f == frame_ && !force) return;
    frame_ = f;
    if (auto* target = GetComponent<ISpriteTarget>()) target->SetAnimatedSprite(clip.frames[f]);
}

// Tests the half-open span (from, to], so an event exactly on the boundary between two steps fires
// in the first of them and not again in the second.
void Animator::FireEvents(float from, float to) {
    if (!current_ || !current_->clip || current_->clip->events.empty()) return;
    const AnimationClip& clip = *current_->clip;
    float len = clip.length();
    if (len <= 0.0f) return;
    std::vector<IAnimationEventReceiver*> receivers;
    for (const AnimationEvent& ev : clip.events) {
        bool passed = false;
        if (clip.loop) {
            // Every pass of the clip whose event time lies in (from, to].
            float k = std::floor((from - ev.time) / len) + 1.0f;
            // k numbers the first pass whose event time lies after from. With a 1 s clip, an event
            // at 0.25 and a step from 0.9 to 1.3, k is 1 and the event falls at 1.25, inside the
            // step.
            passed = ev.time + k * len <= to;
        } else {
            passed = from < ev.time && ev.time <= to;
        }
        if (!passed) continue;
        // Receivers are looked up only once an event has passed, sparing the component search on
        // other steps.
        if (receivers.empty()) receivers = GetComponents<IAnimationEventReceiver>();
        for (IAnimationEventReceiver* r : receivers) r->OnAnimationEvent(ev.function);
    }
}

}  // namespace engine
