#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestKit.h"

using namespace engine;
using namespace physics_test;

namespace {

TEST(PhysicsRigidbody, TransformTeleportsAndStepsWriteBack) {
    Engine e;
    GameObject* ball = Box("Ball", {0, 0.5f, 0});
    Rigidbody* rb = AddBody(ball, false);
    rb->set_velocity({5, 0, 0});
    Steps(e, 10);
    EXPECT_NEAR(ball->transform()->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rb->position().x, 1.0f, 1e-4f);
    // A jump by the transform is kept, and the body goes on from there.
    ball->transform()->set_position({10, 2, 3});
    Steps(e, 1);
    EXPECT_NEAR(ball->transform()->position().x, 10.1f, 1e-4f);
    EXPECT_FLOAT_EQ(ball->transform()->position().y, 2.0f);
    EXPECT_FLOAT_EQ(ball->transform()->position().z, 3.0f);
    EXPECT_NEAR(rb->velocity().x, 5.0f, 1e-4f);
    // Setting the body's position moves the transform at once.
    rb->set_position({-4, 1, 0});
    EXPECT_EQ(ball->transform()->position(), Vector3(-4, 1, 0));
    // Drag slows it down; a kinematic body ignores velocity.
    rb->drag = 10.0f;
    Steps(e, 50);
    EXPECT_LT(rb->velocity().x, 0.01f);
    rb->isKinematic = true;
    rb->set_velocity({5, 0, 0});
    const Vector3 before = ball->transform()->position();
    Steps(e, 5);
    EXPECT_EQ(ball->transform()->position(), before);
}

TEST(PhysicsRigidbody, ForcesMassAndTurning) {
    Engine e;
    GameObject* heavy = Box("Heavy", {0, 0.5f, 0});
    Rigidbody* rb = AddBody(heavy, false, 4.0f);
    rb->AddForce({8, 0, 0}, ForceMode::Impulse);  // 2 units per second for mass 4
    Steps(e, 1);
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);
    rb->AddForce({0, 0, 3}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb->velocity().z, 3.0f, 1e-4f);
    rb->set_velocity(Vector3::zero());
    rb->angularDrag = 0.0f;
    rb->set_angularVelocity({0, 1.5f, 0});
    Steps(e, 1);
    EXPECT_NEAR(rb->angularVelocity().y, 1.5f, 1e-4f);
    // Turning about y shows in the transform: 1.5 rad/s for two steps.
    Steps(e, 1);
    EXPECT_NEAR(heavy->transform()->eulerAngles().y, 1.5f * 0.04f * 57.29578f, 0.01f);
    // MoveRotation lands a kinematic body on the exact rotation.
    rb->isKinematic = true;
    rb->MoveRotation(Quaternion::Euler(0, 90, 0));
    Steps(e, 1);
    EXPECT_NEAR(Quaternion::Angle(heavy->transform()->rotation(), Quaternion::Euler(0, 90, 0)),
                0.0f, 0.01f);
    EXPECT_EQ(PhysicsWorld::Of(e).bodyCount(), 1);
    heavy->SetActive(false);
    EXPECT_EQ(PhysicsWorld::Of(e).bodyCount(), 0);
    EXPECT_EQ(PhysicsWorld::Of(e).colliderCount(), 0);
}

TEST(PhysicsRigidbody, DebugDumpNamesBodiesCollidersAndContacts) {
    Engine e;
    GameObject* a = Box("Walker", {0, 0.5f, 0});
    AddBody(a, true);
    Box("Gate", {0.5f, 0.5f, 0}, Vector3::one(), true);
    Steps(e, 1);
    const std::string dump = PhysicsWorld::Of(e).DebugDump();
    EXPECT_NE(dump.find("body 'Walker' kinematic at (0.000, 0.500, 0.000)"), std::string::npos)
        << dump;
    EXPECT_NE(dump.find("collider 'Gate' layer 0 trigger on static y [0.000, 1.000]"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("trigger 'Walker' - 'Gate'"), std::string::npos) << dump;
}

}  // namespace
