#pragma once

#include "engine/core/Prefab.h"

// A counter cell of the versus shop beside a customer's place: players cannot walk over it but
// may set a potion down on it, which the customer beside it takes.
engine::Prefab ServingHatchPrefab();
