/*
 * Checks that a guard component pulls a fast body back when one step carries it through a thin
 * wall, and that trigger areas never hold it. Bodies are built at the origin, stepped once there,
 * teleported two units along x and stepped again, so a crossing shows only in where the body ends
 * up or in what a trigger logged. The last test has a real player walk into a wall instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/shopfloor/DontGoThroughThings.h"
#include "tests/game/shopfloor/PlayerTestFixture.h"

using namespace engine;

namespace {

class EntryLog : public Behaviour {
public:
    std::vector<std::string> entries;
    void OnTriggerEnter(Collider* other) override { entries.push_back(other->gameObject()->name); }
};

class Guard : public PlayerTest {
protected:
    // A fast body of half-size 0.5 at the origin with its guard.
    GameObject* Body(bool withBody, bool sendTriggerMessage = false) {
        GameObject* go = GameObject::Create("Fast");
        if (withBody) {
            auto* rb = go->AddComponent<Rigidbody>();
            rb->isKinematic = true;
        }
        go->AddComponent<BoxCollider>()->size = {1, 1, 1};
        auto* guard = go->AddComponent<DontGoThroughThings>();
        guard->SendTriggerMessage = sendTriggerMessage;
        // The guard has to run once at the origin first, or the jump that follows would have no
        // starting place to be measured from.
        Step();
        return go;
    }
    static void Teleport(GameObject* go, Vector3 p) {
        if (auto* rb = go->GetComponent<Rigidbody>()) {
            rb->set_position(p);
        } else {
            go->transform()->set_position(p);
        }
    }
    static float X(GameObject* go) { return go->transform()->position().x; }
};

TEST_F(Guard, AFastBodyStopsJustInFrontOfAThinWall) {
    Wall("Wall", {1.55f, 0, 0}, {0.1f, 1, 3});  // its near face at x = 1.5
    GameObject* fast = Body(true);
    EXPECT_FLOAT_EQ(fast->GetComponent<DontGoThroughThings>()->MinimumExtent(), 0.5f);
    Teleport(fast, {2.0f, 0, 0});  // 2 units in one step: through the wall
    Step();
    // The centre ends at 1.05. With a half-size of 0.5 the box then reaches 1.55, so it is left
    // touching the wall by 0.05 and not clear of it.
    EXPECT_NEAR(X(fast), 1.5f - 0.45f, 1e-4f);
}

TEST_F(Guard, ItsOwnShapeAndTriggerAreasNeverStopIt) {
    GameObject* area = GameObject::Create("Area");
    area->transform()->set_position({1.0f, 0, 0});  // between the two places, touching neither
    auto* box = area->AddComponent<BoxCollider>();
    box->isTrigger = true;
    // The area spans x 0.9 to 1.1, while the body covers -0.5 to 0.5 before the jump and 1.5 to
    // 2.5 after it. No overlap exists at either end, so an entry in the log can come only from the
    // guard.
    box->size = {0.2f, 1, 3};
    auto* entries = area->AddComponent<EntryLog>();
    GameObject* fast = Body(true);
    Teleport(fast, {2.0f, 0, 0});
    Step();
    EXPECT_NEAR(X(fast), 2.0f, 1e-4f) << "neither its own box nor the trigger pulled it back";
    EXPECT_TRUE(entries->entries.empty()) << "the trigger is told only when asked";

    fast->GetComponent<DontGoThroughThings>()->SendTriggerMessage = true;
    Teleport(fast, {0.0f, 0, 0});
    Step();
    EXPECT_NEAR(X(fast), 0.0f, 1e-4f);
    EXPECT_EQ(entries->entries, std::vector<std::string>{"Fast"});
}

TEST_F(Guard, WithoutABodyOnlyTriggersAreTold) {
    Wall("Wall", {1.55f, 0, 0}, {0.1f, 1, 3});
    GameObject* fast = Body(false, true);
    Teleport(fast, {2.0f, 0, 0});
    Step();
    EXPECT_NEAR(X(fast), 2.0f, 1e-4f);
    GameObject* none = GameObject::Create("NoShape");
    none->AddComponent<DontGoThroughThings>();
    // Counted before the next step: the message is logged as the component is added. The step
    // after it shows that a guard without a shape can still be updated.
    EXPECT_EQ(log.Count("No collider found!"), 1);
    Step();
}

TEST_F(Guard, APlayerAtFullTiltDoesNotWalkThroughAThinWall) {
    MakePlayers({true, false, false, false});
    P(0).GetComponent<Rigidbody>()->set_position({0, 0, 0});
    P(0).MovementSpeed = 9.0f;  // a whole unit a step, the most a step can move
    Wall("Wall", {2.1f, 0, 0}, {0.2f, 1, 3});
    in.PressKey(3, KeyCode::D);
    Step(40);
    // The wall's near face is at x = 2.0, so the player must end between 1.5 and 1.73. The lower
    // bound keeps a player who never moved from passing.
    EXPECT_LT(Pos(0).x, 2.0f - 0.27f) << "the feet stay on this side of the wall";
    EXPECT_GT(Pos(0).x, 1.5f) << "and the player did walk up to it";
}

}  // namespace
