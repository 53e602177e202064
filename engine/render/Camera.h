#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/WorldView.h"

namespace engine {

// An orthographic camera looking straight down onto the floor: x to the right, z up the screen.
// `orthographicSize` is half the height of the view in world units; the camera's x and z are
// the centre of the view. Screen points are window pixels with the origin at the bottom left.
class Camera : public Behaviour {
public:
    float orthographicSize = 5.0f;
    Color backgroundColor = Color(0.08f, 0.07f, 0.09f, 1.0f);

    // The first enabled camera tagged "MainCamera", or nullptr.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The floor point under a screen point; `screen.z` is the distance below the camera, so the
    // result's y is the camera's y minus it (0 keeps the camera's height).
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // Viewport points run from (0, 0) at the bottom left of the frame to (1, 1) at the top right.
    Vector3 WorldToViewportPoint(const Vector3& world) const;

    // Logical pixels per world unit, and the whole mapping for this frame.
    float pixelsPerUnit() const;
    WorldView view() const;
};

}  // namespace engine
