#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// A call placed in a clip: when playback passes `time` seconds, every component of the animated
// object that is an IAnimationEventReceiver hears `function`.
struct AnimationEvent {
    float time = 0.0f;
    std::string function;
};

// Sprite frames shown one after another at `frameRate` frames per second.
struct AnimationClip {
    std::string name;
    std::vector<std::shared_ptr<Sprite>> frames;
    float frameRate = 12.0f;
    bool loop = true;
    std::vector<AnimationEvent> events;

    float length() const {
        return frameRate > 0 ? static_cast<float>(frames.size()) / frameRate : 0.0f;
    }
    static std::shared_ptr<AnimationClip> Make(std::string name,
                                               std::vector<std::shared_ptr<Sprite>> frames,
                                               float frameRate = 12.0f, bool loop = true);
};

// Hears the events of the clips an Animator on the same object plays.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& function) = 0;
};

}  // namespace engine
