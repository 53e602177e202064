#pragma once

namespace engine {

// How Rigidbody::AddForce reads its vector: a force over the step (mass-dependent), an
// acceleration over the step, an instant impulse (mass-dependent) or an instant velocity change.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace engine
