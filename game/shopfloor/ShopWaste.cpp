/*
 * Searches the scene on every call; the braces fill the struct in its declaration order.
 */
#include "game/shopfloor/ShopWaste.h"

#include "engine/core/Engine.h"
#include "game/round/GamePlayManager.h"

ShopWaste ShopWaste::Find() {
    GamePlayManager* manager = engine::FindObjectOfType<GamePlayManager>();
    if (!manager) return {};
    return {manager->GlassWaste, manager->FluidWaste, manager->DustWaste, manager->FruitWaste};
}
