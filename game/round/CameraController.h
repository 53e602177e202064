#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Keeps the camera over the players: every frame its x and z become the average of the player
// characters taking part. Its height never changes.
class CameraController : public engine::Behaviour {
public:
    bool FollowTarget = false;
    // The four player characters in player order (entry 0 is player 1).
    std::vector<engine::Ref<engine::GameObject>> Targets;

    void Start() override;
    void Update() override;
};
