#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimationClip.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Animator;
}

// Starts an animation by trigger and tells listeners when an event placed in that animation
// calls EventHappened.
class CallbackOnAnimationEvent : public engine::Behaviour, public engine::IAnimationEventReceiver {
public:
    std::string EventStartTrigger = "StartEvent";
    // Listeners receive this component as the sender (and no event data).
    engine::UIEvent<CallbackOnAnimationEvent*> OnEventHappened;

    void Awake() override;
    void StartAnimation();
    void EventHappened();
    // An event in a clip of the object's animator: "EventHappened" raises OnEventHappened.
    void OnAnimationEvent(const std::string& function) override;

private:
    engine::Ref<engine::Animator> _animator;
};
