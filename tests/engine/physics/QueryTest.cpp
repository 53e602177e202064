#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestKit.h"

using namespace engine;
using namespace physics_test;

namespace {

using QTI = QueryTriggerInteraction;
constexpr float kInf = Physics::Infinity;

// The layout, along the x axis at z = 0 unless said:
//   Floor  solid,   x -4..16, y -1..0, z -2..2
//   Crate  solid,   x 2.5..3.5, y 0..1
//   Zone   trigger, x 5.5..6.5, y 0..1
//   Ghost  solid on layer 9, x 8.5..9.5, y 0..1
//   Shelf  solid,   x 11.5..12.5, y 2..3
//   Cart   kinematic body at (0, 0.5, -3) carrying a unit box on its child "Seat"
class PhysicsQueries : public ::testing::Test {
protected:
    void SetUp() override {
        Box("Floor", {6, -0.5f, 0}, {20, 1, 4});
        Box("Crate", {3, 0.5f, 0});
        Box("Zone", {6, 0.5f, 0}, Vector3::one(), true);
        Box("Ghost", {9, 0.5f, 0})->layer = 9;
        Box("Shelf", {12, 2.5f, 0});
        cart = GameObject::Create("Cart");
        cart->transform()->set_position({0, 0.5f, -3});
        cartBody = AddBody(cart, true);
        Box("Seat", Vector3::zero(), Vector3::one(), false, cart->transform());
    }

    static std::string Names(const std::vector<Collider*>& cs) {
        std::string out;
        for (Collider* c : cs) out += (out.empty() ? "" : " ") + c->gameObject()->name;
        return out;
    }

    Engine e;
    GameObject* cart = nullptr;
    Rigidbody* cartBody = nullptr;
};

struct RayCase {
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    int mask;
    QTI triggers;
    const char* hit;  // "" for none
    float distance;
    Vector3 normal;
};

TEST_F(PhysicsQueries, Raycasts) {
    const int all = Physics::AllLayers;
    const int not9 = ~(1 << 9);
    const float slant = std::sqrt(1.25f);  // (0.5 across, 1 down)
    const RayCase cases[] = {
        {{0, 0.5f, 0}, {1, 0, 0}, kInf, all, QTI::UseGlobal, "Crate", 2.5f, {-1, 0, 0}},
        {{0, 0.5f, 0}, {1, 0, 0}, 2.0f, all, QTI::UseGlobal, "", 0, {}},
        {{0, 0.5f, 0}, {1, 0, 0}, 2.5f, all, QTI::UseGlobal, "Crate", 2.5f, {-1, 0, 0}},
        {{4, 0.5f, 0}, {1, 0, 0}, kInf, all, QTI::UseGlobal, "Zone", 1.5f, {-1, 0, 0}},
        {{4, 0.5f, 0}, {1, 0, 0}, kInf, all, QTI::Ignore, "Ghost", 4.5f, {-1, 0, 0}},
        {{4, 0.5f, 0}, {1, 0, 0}, kInf, not9, QTI::Ignore, "", 0, {}},
        {{16, 0.5f, 0}, {-1, 0, 0}, kInf, all, QTI::UseGlobal, "Ghost", 6.5f, {1, 0, 0}},
        // A ray that starts inside a box does not see it.
        {{3, 0.5f, 0}, {1, 0, 0}, kInf, all, QTI::Ignore, "Ghost", 5.5f, {-1, 0, 0}},
        // Heights: over the low boxes and under the shelf; at shelf height; along the
        // floor's top face, which it only grazes.
        {{0, 1.5f, 0}, {1, 0, 0}, kInf, all, QTI::UseGlobal, "", 0, {}},
        {{0, 2.5f, 0}, {1, 0, 0}, kInf, all, QTI::UseGlobal, "Shelf", 11.5f, {-1, 0, 0}},
        {{-2, 0, 0}, {1, 0, 0}, kInf, all, QTI::UseGlobal, "", 0, {}},
        // Slanted and vertical rays enter through the top.
        {{11.5f, 4, 0}, {1, -2, 0}, kInf, all, QTI::UseGlobal, "Shelf", slant, {0, 1, 0}},
        {{3, 5, 0}, {0, -1, 0}, kInf, all, QTI::UseGlobal, "Crate", 4.0f, {0, 1, 0}},
        {{3, 5, 0}, {0, -1, 0}, 3.9f, all, QTI::UseGlobal, "", 0, {}},
        {{7, 5, 0}, {0, -1, 0}, kInf, all, QTI::UseGlobal, "Floor", 5.0f, {0, 1, 0}},
        // Slanted down onto the crate's top, and beside it onto the floor.
        {{2, 2, 0}, {1, -1, 0}, kInf, all, QTI::UseGlobal, "Crate", std::sqrt(2.0f), {0, 1, 0}},
        {{0, 2, 1}, {1, -1, 0}, kInf, all, QTI::UseGlobal, "Floor", std::sqrt(2.0f) * 2.0f,
         {0, 1, 0}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "from (" << c.origin.x << ", " << c.origin.y << ", "
                                        << c.origin.z << ") along (" << c.direction.x << ", "
                                        << c.direction.y << ", " << c.direction.z << ")");
        RaycastHit hit;
        const bool any = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask,
                                          c.triggers);
        EXPECT_EQ(any, std::string(c.hit) != "");
        EXPECT_EQ(Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers), any);
        if (!any) {
            EXPECT_EQ(hit.collider, nullptr);
            continue;
        }
        ASSERT_NE(hit.collider, nullptr);
        EXPECT_EQ(hit.collider->gameObject()->name, c.hit);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR((hit.normal - c.normal).magnitude(), 0.0f, 1e-4f);
        const Vector3 along = c.origin + c.direction.normalized() * c.distance;
        EXPECT_NEAR((hit.point - along).magnitude(), 0.0f, 1e-4f);
        EXPECT_EQ(hit.rigidbody, nullptr);
        EXPECT_EQ(hit.transform, hit.collider->transform());
    }
}

TEST_F(PhysicsQueries, RaycastDetails) {
    // A body's box answers with the body and the body's transform.
    auto seat = Physics::RaycastClosest({0, 0.5f, 0}, {0, 0, -1});
    ASSERT_TRUE(seat.has_value());
    EXPECT_EQ(seat->collider->gameObject()->name, "Seat");
    EXPECT_EQ(seat->rigidbody, cartBody);
    EXPECT_EQ(seat->transform, cart->transform());
    EXPECT_NEAR(seat->distance, 2.5f, 1e-4f);

    // Everything along the ray, nearest first.
    std::string all;
    for (const RaycastHit& h : Physics::RaycastAll({0, 0.5f, 0}, {1, 0, 0})) {
        all += h.collider->gameObject()->name + " ";
    }
    EXPECT_EQ(all, "Crate Zone Ghost ");

    // The global trigger switch, and the "Ignore Raycast" layer under the default mask.
    Physics::set_queriesHitTriggers(false);
    EXPECT_EQ(Physics::RaycastClosest({4, 0.5f, 0}, {1, 0, 0})->collider->gameObject()->name,
              "Ghost");
    Physics::set_queriesHitTriggers(true);
    GameObject::Find("Crate")->layer = 2;
    EXPECT_EQ(Physics::RaycastClosest({0, 0.5f, 0}, {1, 0, 0})->collider->gameObject()->name,
              "Zone");
    EXPECT_EQ(Physics::RaycastClosest({0, 0.5f, 0}, {1, 0, 0}, kInf, Physics::AllLayers)
                  ->collider->gameObject()->name,
              "Crate");

    // Queries see moves made since the last step.
    cart->transform()->set_position({3, 0.5f, -6});
    EXPECT_FALSE(Physics::Raycast({0, 0.5f, 0}, {0, 0, -1}));
    EXPECT_TRUE(Physics::Raycast({3, 0.5f, 0}, {0, 0, -1}, 5.6f));
    GameObject::Find("Shelf")->transform()->set_position({1, 0.5f, 0});
    EXPECT_NEAR(Physics::RaycastClosest({0, 0.5f, 0}, {1, 0, 0})->distance, 0.5f, 1e-4f);
}

TEST_F(PhysicsQueries, Overlaps) {
    const Quaternion turned = Quaternion::Euler(0, 45, 0);
    struct Case {
        const char* what;
        std::vector<Collider*> found;
        const char* expected;
    };
    const Case cases[] = {
        {"small sphere on the floor inside the zone", Physics::OverlapSphere({6, 0, 0}, 0.2f),
         "Floor Zone"},
        {"the same without triggers",
         Physics::OverlapSphere({6, 0, 0}, 0.2f, Physics::AllLayers, QTI::Ignore), "Floor"},
        {"sphere reaching the crate's side and the floor below",
         Physics::OverlapSphere({4.2f, 0.5f, 0}, 0.75f), "Floor Crate"},
        {"just short of the crate", Physics::OverlapSphere({4.2f, 0.5f, 0}, 0.69f), "Floor"},
        {"sphere above everything", Physics::OverlapSphere({3, 1.5f, 0}, 0.49f), ""},
        {"layer 9 only", Physics::OverlapSphere({9, 0.5f, 0}, 5.0f, 1 << 9), "Ghost"},
        {"box in the shelf", Physics::OverlapBox({12, 2.5f, 0}, {0.1f, 0.1f, 0.1f}), "Shelf"},
        {"box between floor and shelf", Physics::OverlapBox({12, 1.5f, 0}, {2, 0.4f, 0.4f}), ""},
        {"box touching the crate's face",
         Physics::OverlapBox({4, 0.5f, 0}, {0.5f, 0.4f, 0.4f}), "Crate"},
        {"box beside the crate", Physics::OverlapBox({3, 0.5f, 1.2f}, {0.5f, 0.4f, 0.5f}), ""},
        {"the same box turned reaches it",
         Physics::OverlapBox({3, 0.5f, 1.2f}, {0.5f, 0.4f, 0.5f}, turned), "Crate"},
        {"box around the cart's seat", Physics::OverlapBox({0, 0.5f, -3}, {1, 1, 0.9f}), "Seat"},
    };
    for (const Case& c : cases) EXPECT_EQ(Names(c.found), c.expected) << c.what;
    EXPECT_TRUE(Physics::CheckSphere({3, 0.5f, 0}, 0.1f));
}

}  // namespace

// Queries sync only when something moved; what moved, came or went between steps still counts.
TEST_F(PhysicsQueries, QueriesBetweenStepsSeeWhatMovedCameOrWent) {
    Steps(e, 1);
    const Vector3 atCrate{3, 0.5f, 0};
    EXPECT_EQ(Names(Physics::OverlapSphere(atCrate, 0.1f)), "Crate");
    EXPECT_EQ(Names(Physics::OverlapSphere(atCrate, 0.1f)), "Crate") << "nothing moved";

    GameObject* crate = GameObject::Find("Crate");
    crate->transform()->set_position({3, 0.5f, 5});
    EXPECT_EQ(Names(Physics::OverlapSphere(atCrate, 0.1f)), "");
    EXPECT_EQ(Names(Physics::OverlapSphere({3, 0.5f, 5}, 0.1f)), "Crate");

    crate->layer = 9;  // a layer change counts at once, with nothing moved
    EXPECT_EQ(Names(Physics::OverlapSphere({3, 0.5f, 5}, 0.1f, 1 << 9)), "Crate");
    EXPECT_EQ(Names(Physics::OverlapSphere({3, 0.5f, 5}, 0.1f, 1)), "");
    crate->GetComponent<BoxCollider>()->isTrigger = true;
    EXPECT_EQ(Names(Physics::OverlapSphere({3, 0.5f, 5}, 0.1f, 1 << 9, QTI::Ignore)), "");

    crate->GetComponent<BoxCollider>()->set_enabled(false);
    EXPECT_EQ(Names(Physics::OverlapSphere({3, 0.5f, 5}, 0.1f, 1 << 9)), "");
    GameObject* late = GameObject::Create("Late");
    late->transform()->set_position({-2, 0.5f, 4});
    Steps(e, 1);  // the step agrees with every pose; the next query must still see newcomers
    AddBox(GameObject::Create("Newcomer"))->transform()->set_position({-2, 0.5f, 6});
    EXPECT_EQ(Names(Physics::OverlapSphere({-2, 0.5f, 6}, 0.1f)), "Newcomer");
    AddBox(late);  // a collider joining an object that does not move
    EXPECT_EQ(Names(Physics::OverlapSphere({-2, 0.5f, 4}, 0.1f)), "Late");
}

TEST_F(PhysicsQueries, AStepsOwnMovesNeedNoSyncYetQueriesSeeThem) {
    Steps(e, 1);
    cartBody->MovePosition({0, 0.5f, -6});
    Steps(e, 1);
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0.5f, -6}, 0.1f)), "Seat");
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0.5f, -3}, 0.1f)), "");
}
