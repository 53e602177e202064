#pragma once

#include "engine/core/Prefab.h"

// The templates of what breaking items leave behind, kept by the scene's round manager.
struct ShopWaste {
    engine::Prefab GlassWaste;
    engine::Prefab FluidWaste;
    engine::Prefab DustWaste;
    engine::Prefab FruitWaste;

    // The round manager's templates; empty ones when the scene has no round manager.
    static ShopWaste Find();
};
