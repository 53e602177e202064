/*
 * Starts an object once per case and checks whether it was moved to the co-operative place, which
 * takes both a second enabled player and a place to move to.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameSettings.h"
#include "game/round/GameModePositionHelper.h"
#include "tests/support/LogCapture.h"

using namespace engine;

TEST(GameModePositionHelper, MovesToTheCoopPlaceOnlyWithMoreThanOnePlayer) {
    struct Case {
        std::array<bool, 4> players;
        bool coopPlace;
        Vector3 expected;
        int setpos;
    };
    // The second case enables slots 0 and 2, so players are counted wherever they sit.
    const Case cases[] = {
        {{true, false, false, false}, true, {1, 0, 1}, 0},
        {{true, false, true, false}, true, {6, 0, 2}, 1},
        {{true, true, true, true}, false, {1, 0, 1}, 0},
    };
    for (const Case& c : cases) {
        // A new log and engine for each case keep the Setpos count from adding up.
        LogCapture log;
        Engine e;
        GameSettings::PlayersEnabled = c.players;
        GameObject* coop = GameObject::Create("CoopStart");
        coop->transform()->set_position({6, 0, 2});
        GameObject* start = GameObject::Create("Start");
        start->transform()->set_position({1, 0, 1});
        auto* helper = start->AddComponent<GameModePositionHelper>();
        if (c.coopPlace) helper->startCoopPosition = coop->transform();
        e.Frame(0.02);
        EXPECT_EQ(start->transform()->position(), c.expected);
        EXPECT_EQ(log.Count("Setpos"), c.setpos);
    }
    // The setting is static, so one player is put back for later tests.
    GameSettings::PlayersEnabled = {true, false, false, false};
}
