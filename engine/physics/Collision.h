#pragma once

#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point where two colliders touch. The normal points from the other collider towards this
// one; the height is the middle of the two boxes' shared height range.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    float separation = 0.0f;
};

// What a collision report tells one side about the other. The pointers are valid during the
// report (objects are destroyed at the end of a frame, never inside it); keep a Ref to hold on.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // the other collider's object
    Rigidbody* rigidbody = nullptr;    // the other side's body, or null when it is static
    Transform* transform = nullptr;    // the other body's transform, else the collider's
    // The impulse the contact applied to this side during the step (zero on exit).
    Vector3 impulse;
    // The other side's velocity relative to this side's, before the step's contact response.
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;  // empty on exit

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace engine
