#pragma once

#include "engine/core/Component.h"
#include "game/presentation/IUIAction.h"

// A layout action that scenes place as a component and name in UICustomOffset's or
// RunUiActionAtStart's lists; the base does nothing.
class UIActionBase : public engine::Behaviour, public IUIAction {
public:
    void Action(engine::Transform* parent) override {}
};
