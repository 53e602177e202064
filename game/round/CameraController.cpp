/*
 * Start drops the targets of players who are not taking part, and Update centres the camera on the
 * x and z average of those left.
 */
#include "game/round/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameSettings.h"

using namespace engine;

void CameraController::Start() {
    // From the back, so the places of the entries still to check stay valid.
    for (int player : {3, 2, 1, 0}) {
        if (!GameSettings::PlayersEnabled[static_cast<size_t>(player)] &&
            player < static_cast<int>(Targets.size())) {
            Targets.erase(Targets.begin() + player);
        }
    }
}

void CameraController::Update() {
    if (!FollowTarget) return;
    float x = 0.0f;
    float z = 0.0f;
    int n = 0;
    for (const auto& t : Targets) {
        if (!t) continue;
        const Vector3 p = t->transform()->position();
        x += p.x;
        z += p.z;
        ++n;
    }
    // With no live target the camera stays put, which also avoids dividing by zero. Two targets at
    // x 2 and 6 give 4.
    if (n == 0) return;
    Transform* cam = transform();
    cam->set_position({x / static_cast<float>(n), cam->position().y, z / static_cast<float>(n)});
}
