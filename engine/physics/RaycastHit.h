#pragma once

#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Where a ray met a collider. The pointers are valid for the rest of the frame.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;  // the surface normal at the point, facing the ray
    float distance = 0.0f;
    Transform* transform = nullptr;  // the hit body's transform, else the collider's
    Rigidbody* rigidbody = nullptr;  // the hit collider's body, or null when it is static
};

}  // namespace engine
