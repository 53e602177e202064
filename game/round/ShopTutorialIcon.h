#pragma once

#include "engine/core/Component.h"

// The main menu's hint that a new game mode has opened: shown while
// GameSettings::NewModeHintRequired is set, and gone for good once the player has seen it.
class ShopTutorialIcon : public engine::Behaviour {
public:
    void Start() override;
    void DeactivateTutorialIcon();
};
