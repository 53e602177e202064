#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Moves its object (a player's starting point) to its co-operative place when more than one
// player takes part.
class GameModePositionHelper : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> startCoopPosition;

    void Start() override;
};
