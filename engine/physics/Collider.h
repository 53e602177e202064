#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Bounds.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderState;
}

// A collision shape. A collider on an object with a Rigidbody, or below one in the hierarchy,
// moves with that body (several colliders make one compound body); a collider with no body
// above it is static. A trigger collider reports overlaps (OnTriggerEnter/Stay/Exit) instead of
// pushing; reports need a Rigidbody, kinematic or not, on at least one side. Switching the
// collider off, or deactivating or destroying its object, ends its contacts: the other side is
// told of the exit. Reports reach every component of the collider's object and, for a collider
// below its body, of the body's object, switched off or not.
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;

    // The world box around the shape; the zero box while the collider is switched off or its
    // object is inactive.
    Bounds bounds() const;
    // The body this collider moves with, or null when it is static.
    Rigidbody* attachedRigidbody() const;

    // The shape as a box in the object's own space (before its scale).
    virtual void GetLocalBox(Vector3& center, Vector3& size) const = 0;
    // The eight corners of the shape in world space.
    std::array<Vector3, 8> WorldCorners() const;

    // Subclasses that override these must call them.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    detail::ColliderState* state_ = nullptr;
};

}  // namespace engine
