/*
 * Registers the shape with the physics world while it is enabled and derives its world box from
 * its local one. OnEnable stores the world pointer that OnDisable, OnDestroy and the destructor
 * test, so they do nothing on a collider that was never enabled.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Geometry.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (world_ && state_) world_->RemoveCollider(this);
}

void Collider::OnEnable() {
    world_ = &PhysicsWorld::Of(Engine::Current());
    world_->AddCollider(this);
}

void Collider::OnDisable() {
    if (world_) world_->RemoveCollider(this);
}

void Collider::OnDestroy() {
    if (world_) world_->ColliderDestroyed(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : nullptr;
}

std::array<Vector3, 8> Collider::WorldCorners() const {
    Vector3 c, s;
    GetLocalBox(c, s);
    return detail::BoxCorners(*transform(), c, s, 0.0f);
}

Bounds Collider::bounds() const {
    if (!isActiveAndEnabled()) return Bounds();
    const auto corners = WorldCorners();
    // Starts from a real corner, since starting at zero would stretch the box to the origin. A
    // unit cube turned 45 degrees about y comes out about 1.41 wide in x and z.
    Vector3 lo = corners[0], hi = corners[0];
    for (const Vector3& p : corners) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
}

}  // namespace engine
