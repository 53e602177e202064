#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestKit.h"

using namespace engine;
using namespace physics_test;

namespace {

struct WallCase {
    const char* name;
    bool kinematic;    // the runner is kinematic, moved with MovePosition; else dynamic with
                       // a velocity of 10 along x
    float wallY;       // centre height of the unit wall; the runner spans y 0 to 1
    int runnerLayer;
    bool ignoreLayers;  // runner's layer and the wall's (0) ignore each other
    bool blocked;
};
void PrintTo(const WallCase& c, std::ostream* os) { *os << c.name; }


class PhysicsWall : public ::testing::TestWithParam<WallCase> {};

// A unit runner starts at x = 0 towards a unit wall at x = 3 (its face at 2.5).
TEST_P(PhysicsWall, StopsTheRunnerOrLetsItPass) {
    const WallCase& c = GetParam();
    std::vector<std::string> j;
    Engine e;
    if (c.ignoreLayers) Physics::IgnoreLayerCollision(c.runnerLayer, 0);
    GameObject* wall = Box("Wall", {3, c.wallY, 0});
    auto* wallLog = wall->AddComponent<ContactLog>(&j);
    GameObject* runner = Box("Runner", {0, 0.5f, 0});
    runner->layer = c.runnerLayer;
    Rigidbody* rb = AddBody(runner, c.kinematic, 2.0f);
    auto* log = runner->AddComponent<ContactLog>(&j);
    if (c.kinematic) {
        runner->AddComponent<Walker>(Drive::MovePosition, Vector3{0.2f, 0, 0});
    } else {
        rb->set_velocity({10, 0, 0});
    }
    Steps(e, 40);  // 8 units of travel if nothing stops it
    const float x = runner->transform()->position().x;
    if (!c.blocked) {
        EXPECT_NEAR(x, 8.0f, 1e-3f);
        EXPECT_TRUE(j.empty()) << j.front();
        return;
    }
    EXPECT_GT(x, 1.95f);
    EXPECT_LE(x, 2.0f);
    EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-3f);
    EXPECT_EQ(Count(j, "Runner CollisionEnter Wall"), 1);
    EXPECT_EQ(Count(j, "Wall CollisionEnter Runner"), 1);
    EXPECT_GT(Count(j, "Runner CollisionStay Wall"), 20);
    EXPECT_EQ(Count(j, "Runner CollisionExit Wall"), 0);

    // The first report carries the blow: mass 2 at speed 10 stopped dead.
    const Collision& hit = log->firstEnter;
    EXPECT_EQ(hit.collider, wall->GetComponent<Collider>());
    EXPECT_EQ(hit.gameObject, wall);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, wall->transform());
    EXPECT_NEAR(hit.impulse.x, -20.0f, 1.0f);
    EXPECT_NEAR(hit.impulse.z, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.relativeVelocity.x, -10.0f, 0.5f);
    ASSERT_GE(hit.contactCount(), 1);
    EXPECT_NEAR(hit.GetContact(0).normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.GetContact(0).point.x, 2.5f, 0.02f);
    // At the middle of the height the two share.
    const float shared = 0.5f * (std::max(0.0f, c.wallY - 0.5f) + std::min(1.0f, c.wallY + 0.5f));
    EXPECT_NEAR(hit.GetContact(0).point.y, shared, 1e-5f);
    const Collision& seen = wallLog->firstEnter;
    EXPECT_EQ(seen.rigidbody, rb);
    EXPECT_NEAR(seen.impulse.x, 20.0f, 1.0f);
    EXPECT_NEAR(seen.relativeVelocity.x, 10.0f, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsWall,
    ::testing::Values(WallCase{"DynamicBlocked", false, 0.5f, 0, false, true},
                      WallCase{"WallBelowTheRunner", false, -0.5f, 0, false, false},
                      WallCase{"WallAboveTheRunner", false, 1.5f, 0, false, false},
                      WallCase{"WallSharingSomeHeight", false, 1.3f, 0, false, true},
                      WallCase{"IgnoredLayers", false, 0.5f, 9, true, false},
                      WallCase{"OtherLayerNotIgnored", false, 0.5f, 9, false, true},
                      WallCase{"KinematicPassesStaticWalls", true, 0.5f, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsCollisions, KinematicMovePositionPushesADynamicBoxAndLandsOnTarget) {
    std::vector<std::string> j;
    Engine e;
    GameObject* crate = Box("Crate", {2, 0.5f, 0});
    AddBody(crate, false)->drag = 5.0f;
    crate->AddComponent<ContactLog>(&j);
    GameObject* pusher = Box("Pusher", {0, 0.5f, 0});
    Rigidbody* rb = AddBody(pusher, true);
    pusher->AddComponent<Walker>(Drive::MovePosition, Vector3{0.1f, 0, 0});
    Steps(e, 30);
    EXPECT_NEAR(pusher->transform()->position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 5.0f, 1e-3f);  // 0.1 per step
    EXPECT_GT(crate->transform()->position().x, 3.95f);  // in front of the pusher
    EXPECT_EQ(Count(j, "Crate CollisionEnter Pusher"), 1);
    EXPECT_NEAR(crate->transform()->position().z, 0.0f, 1e-3f);
}

TEST(PhysicsCollisions, ChildBoxesMakeOneCompoundBody) {
    std::vector<std::string> j;
    Engine e;
    Box("Wall", {5, 0.5f, 0}, {1, 1, 10});
    GameObject* cart = GameObject::Create("Cart");
    cart->transform()->set_position({0, 0.5f, 0});
    Rigidbody* rb = AddBody(cart, false);
    rb->constraints = RigidbodyConstraints::FreezeRotation;
    cart->AddComponent<ContactLog>(&j);
    GameObject* front = Box("Front", {1, 0, 0}, Vector3::one(), false, cart->transform());
    GameObject* back = Box("Back", {-1, 0, 1}, Vector3::one(), false, cart->transform());
    rb->set_velocity({5, 0, 0});
    Steps(e, 40);
    // The front box stops the whole cart; the back one keeps its place in it.
    EXPECT_NEAR(cart->transform()->position().x, 3.0f, 0.02f);
    EXPECT_EQ(back->transform()->position(), cart->transform()->position() + Vector3(-1, 0, 1));
    EXPECT_EQ(front->GetComponent<Collider>()->attachedRigidbody(), rb);
    EXPECT_EQ(Count(j, "Cart CollisionEnter Wall"), 1);  // the body's object hears its parts
    EXPECT_EQ(Physics::OverlapSphere({2, 0.5f, 1}, 0.1f), std::vector<Collider*>{back->GetComponent<Collider>()});
}

struct ConstraintCase {
    const char* name;
    RigidbodyConstraints constraints;
    bool zMoves;
    bool turns;
};
void PrintTo(const ConstraintCase& c, std::ostream* os) { *os << c.name; }


class PhysicsConstraints : public ::testing::TestWithParam<ConstraintCase> {};

// A narrow kinematic pusher moves mostly along x and a little along z, striking a box off its
// centre: friction drags the box along z and the off-centre blow turns it.
TEST_P(PhysicsConstraints, FrozenAxesHold) {
    const ConstraintCase& c = GetParam();
    Engine e;
    GameObject* box = Box("Box", {2, 0.5f, 0});
    Rigidbody* rb = AddBody(box, false);
    rb->constraints = c.constraints;
    GameObject* pusher = Box("Pusher", {0, 0.5f, 0.35f}, {0.5f, 1, 0.4f});
    AddBody(pusher, true);
    pusher->AddComponent<Walker>(Drive::MovePosition, Vector3{0.1f, 0, 0.02f});
    Steps(e, 25);
    const Vector3 p = box->transform()->position();
    EXPECT_GT(p.x, 2.2f);
    if (c.zMoves) {
        EXPECT_GT(std::fabs(p.z), 0.05f);
    } else {
        EXPECT_NEAR(p.z, 0.0f, 0.01f);
    }
    const float turned = Quaternion::Angle(box->transform()->rotation(), Quaternion::identity());
    if (c.turns) {
        EXPECT_GT(turned, 2.0f);
    } else {
        EXPECT_NEAR(turned, 0.0f, 0.5f);
    }
    EXPECT_NEAR(p.y, 0.5f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsConstraints,
    ::testing::Values(
        ConstraintCase{"Free", RigidbodyConstraints::None, true, true},
        ConstraintCase{"FreezeRotation", RigidbodyConstraints::FreezeRotation, true, false},
        ConstraintCase{"FreezeZAndRotation",
                       RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation,
                       false, false},
        ConstraintCase{"FreezeZ", RigidbodyConstraints::FreezePositionZ, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
