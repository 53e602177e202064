#pragma once

#include <cstdint>

// The steps of a customer's visit.
enum class BEHAVIORSTATES : std::int32_t {
    None = 0,
    Spawn = 1,
    GoToDestination = 2,
    Wait = 3,
    Pay = 4,
    Leave = 5,
    Despawn = 6,
};
