/*
 * Counts the enabled players once at start; with two or more it copies the position of
 * startCoopPosition, and without that reference nothing moves.
 */
#include "game/round/GameModePositionHelper.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "game/core/GameSettings.h"

using namespace engine;

void GameModePositionHelper::Start() {
    const auto players =
        std::count(GameSettings::PlayersEnabled.begin(), GameSettings::PlayersEnabled.end(), true);
    if (players > 1 && startCoopPosition) {
        Debug::Log("Setpos");
        transform()->set_position(startCoopPosition->position());
    }
}
