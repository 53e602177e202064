#pragma once

#include "engine/core/Vector3.h"
#include "game/presentation/UIActionBase.h"

// Moves the element by PositionOffset in world space.
class UIActionMoveElement : public UIActionBase {
public:
    engine::Vector3 PositionOffset;
    void Action(engine::Transform* parent) override;
};
