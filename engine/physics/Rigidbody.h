#pragma once

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyState;
}

// A body simulated on the floor plane (x-z). Dynamic bodies are pushed by contacts, forces and
// their velocity and write their pose back to the Transform after each physics step; kinematic
// bodies move only when told (MovePosition, MoveRotation, or their Transform) and push dynamic
// ones out of the way. Height (y) is not simulated: a body keeps its height unless moved, and
// the y part of velocities and forces is dropped. Turning happens about the vertical axis only.
// Moving the object's Transform teleports the body at the next step.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    // Settings, read at every physics step and query.
    bool isKinematic = false;
    float mass = 1.0f;
    float drag = 0.0f;          // linear damping per second
    float angularDrag = 0.05f;  // angular damping per second
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    // The body's pose (for a dynamic body: as of the last physics step). Setting it moves the
    // body and its Transform at once.
    Vector3 position() const;
    void set_position(const Vector3& p);
    Quaternion rotation() const;
    void set_rotation(const Quaternion& q);

    // Velocity in units per second (y is always 0). A kinematic body reads the velocity of its
    // last move and ignores what is set.
    Vector3 velocity() const;
    void set_velocity(const Vector3& v);
    // Radians per second about y.
    Vector3 angularVelocity() const;
    void set_angularVelocity(const Vector3& w);

    // Moves the body to `p` during the next physics step, sweeping through the way so it
    // pushes (kinematic) or is stopped by (dynamic) what is in between. The last call before a
    // step wins.
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    detail::BodyState* state_ = nullptr;
    Vector3 velocity_;  // kept while the body is not in a world
    float spin_ = 0.0f;
};

}  // namespace engine
