/*
 * Connects the component to a Box2D body on the floor plane. OnEnable hands it to the world; while
 * state_ is set, poses and velocities are read from that body, and without it they come from the
 * Transform or the stored values. Setting a pose changes Transform and body at once, whereas moves
 * are queued for the step. Spin about y has the opposite sign in Box2D, hence the negations.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

using detail::Flat;
using detail::Lift;

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // Covers destruction while still simulated: the world was given this pointer in OnEnable and
    // must let go of it.
    if (world_ && state_) world_->RemoveBody(this);
}

void Rigidbody::OnEnable() {
    world_ = &PhysicsWorld::Of(Engine::Current());
    world_->AddBody(this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->RemoveBody(this);
}

Vector3 Rigidbody::position() const {
    if (!state_) return transform()->position();
    return Lift(state_->body->GetPosition(), state_->y);
}

void Rigidbody::set_position(const Vector3& p) {
    Transform* t = transform();
    t->set_position(p);
    if (!state_) return;
    detail::BodyState& b = *state_;
    b.body->SetTransform(Flat(p), b.body->GetAngle());
    b.y = p.y;
    // Read back and stamped only after the Transform was written, so both describe the new pose
    // and not the one before.
    b.syncedPos = t->position();
    b.stamp = detail::ChainStamp(t);
    if (b.joint) b.jointDirty = true;
}

Quaternion Rigidbody::rotation() const {
    if (!state_) return transform()->rotation();
    const detail::BodyState& b = *state_;
    const float turned = b.body->GetAngle() - b.syncedAngle;
    // With no turn since the last sync, the full rotation comes back exactly. Otherwise the turn
    // multiplies from the left, about the world's vertical, which keeps any pitch and roll the
    // flat body cannot hold.
    if (turned == 0.0f) return b.syncedRot;
    return Quaternion::AngleAxis(detail::YawOfAngle(turned), Vector3::up()) * b.syncedRot;
}

void Rigidbody::set_rotation(const Quaternion& q) {
    Transform* t = transform();
    t->set_rotation(q);
    if (!state_) return;
    detail::BodyState& b = *state_;
    const float angle = detail::AngleOf(q);
    b.body->SetTransform(b.body->GetPosition(), angle);
    b.syncedRot = t->rotation();
    b.syncedAngle = angle;
    b.stamp = detail::ChainStamp(t);
}

Vector3 Rigidbody::velocity() const {
    if (!state_) return velocity_;
    return Lift(state_->body->GetLinearVelocity());
}

void Rigidbody::set_velocity(const Vector3& v) {
    // Stored even when a kinematic body ignores it; (3, 5, 4) becomes (3, 0, 4).
    velocity_ = {v.x, 0.0f, v.z};
    if (state_ && !state_->kinematic) state_->body->SetLinearVelocity(Flat(v));
}

Vector3 Rigidbody::angularVelocity() const {
    if (!state_) return {0.0f, spin_, 0.0f};
    return {0.0f, -state_->body->GetAngularVelocity(), 0.0f};
}

void Rigidbody::set_angularVelocity(const Vector3& w) {
    spin_ = w.y;
    if (state_ && !state_->kinematic) state_->body->SetAngularVelocity(-w.y);
}

void Rigidbody::MovePosition(const Vector3& p) {
    if (!state_) {
        transform()->set_position(p);  // not simulated: just go there
        return;
    }
    // Only the target is stored, so position() still gives the old pose after this call.
    state_->moveQueued = true;
    state_->moveTarget = p;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    if (!state_) {
        transform()->set_rotation(q);
        return;
    }
    state_->turnQueued = true;
    state_->turnTarget = q;
}

namespace {
// Forces read the body's mass: bring it up to date with the settings first.
void Refresh(PhysicsWorld::Impl& w, detail::BodyState& b, const Rigidbody& rb) {
    if (rb.mass != b.mass || rb.isKinematic != b.kinematic || rb.constraints != b.constraints) {
        w.SyncBody(b);
    }
    // Tested apart from the settings, so a pending mass change is applied even when all three
    // match.
    if (b.massDirty) w.ApplyMass(b);
}
}  // namespace

void Rigidbody::AddForce(const Vector3& f, ForceMode mode) {
    if (!state_) return;
    Refresh(*world_->impl_, *state_, *this);
    // Tested after Refresh, since isKinematic may have changed since the last step.
    if (state_->kinematic) return;
    b2Body* body = state_->body;
    const b2Vec2 v = Flat(f);
    // For mass 2 and a push of 6 from rest, Impulse gives speed 3 and VelocityChange 6;
    // Acceleration applies a force of 12.
    switch (mode) {
        case ForceMode::Force: body->ApplyForceToCenter(v, true); break;
        case ForceMode::Acceleration: body->ApplyForceToCenter(body->GetMass() * v, true); break;
        case ForceMode::Impulse: body->ApplyLinearImpulseToCenter(v, true); break;
        case ForceMode::VelocityChange:
            body->SetLinearVelocity(body->GetLinearVelocity() + v);
            break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!state_) return;
    Refresh(*world_->impl_, *state_, *this);
    if (state_->kinematic) return;
    b2Body* body = state_->body;
    const float t = -torque.y;
    switch (mode) {
        case ForceMode::Force: body->ApplyTorque(t, true); break;
        case ForceMode::Acceleration: body->ApplyTorque(body->GetInertia() * t, true); break;
        case ForceMode::Impulse: body->ApplyAngularImpulse(t, true); break;
        case ForceMode::VelocityChange:
            body->SetAngularVelocity(body->GetAngularVelocity() + t);
            break;
    }
}

}  // namespace engine
