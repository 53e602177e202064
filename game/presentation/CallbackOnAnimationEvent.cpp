/*
 * Links an animator trigger to a listener event: StartAnimation() sets the trigger, and an event
 * in the clip comes back through OnAnimationEvent() by its function name.
 */
#include "game/presentation/CallbackOnAnimationEvent.h"

#include "engine/core/Debug.h"
#include "engine/render/Animator.h"

void CallbackOnAnimationEvent::Awake() {
    _animator = GetComponent<engine::Animator>();
}

void CallbackOnAnimationEvent::StartAnimation() {
    if (!_animator) {
        engine::Debug::LogWarning("CallbackOnAnimationEvent: no animator on " + gameObject()->name);
        return;
    }
    _animator->SetTrigger(EventStartTrigger);
}

void CallbackOnAnimationEvent::EventHappened() {
    OnEventHappened.Invoke(this);
}

void CallbackOnAnimationEvent::OnAnimationEvent(const std::string& function) {
    // The match is exact, and events with other names are ignored.
    if (function == "EventHappened") EventHappened();
}
