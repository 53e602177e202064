#pragma once

namespace engine {

// Whether a query reports trigger colliders: as Physics::queriesHitTriggers says, never, always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
