#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

// Cycles a label through Strings (shown as they stand, not translated), one step every
// AnimationWaitTime seconds of game time. Enabling starts at the first string.
class TextAnimator : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;  // its own label when not set
    std::vector<std::string> Strings;
    float AnimationWaitTime = 2.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Animate();

    int currentTextIndex = 0;
};
