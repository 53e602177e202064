#pragma once

#include <memory>
#include <string>

#include "game/presentation/UIActionBase.h"

namespace engine {
class AnimatorController;
}

// Gives NewAnimatorController to every animator below the element (the element and inactive
// objects included) whose object is named exactly TargetElementName.
class UIActionAnimatorReplace : public UIActionBase {
public:
    std::string TargetElementName;
    std::shared_ptr<engine::AnimatorController> NewAnimatorController;
    void Action(engine::Transform* parent) override;
};
