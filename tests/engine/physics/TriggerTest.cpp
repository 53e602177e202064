#include <gtest/gtest.h>

#include <ostream>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestKit.h"

using namespace engine;
using namespace physics_test;

namespace {

struct WalkCase {
    const char* name;
    bool kinematic;
    Drive drive;
    bool walkerIsTrigger;  // else the gate is the trigger
    bool triggerOnChild;   // the walker's box sits on a child of its body
};
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }


class PhysicsTriggerWalk : public ::testing::TestWithParam<WalkCase> {};

// A unit box walks 0.25 per step from x = 0 through a unit gate at x = 5. The boxes overlap
// while the walker is strictly between x = 4 and 6: steps 17 to 23.
TEST_P(PhysicsTriggerWalk, EnterOnceStayEveryStepExitOnce) {
    const WalkCase& c = GetParam();
    std::vector<std::string> j;
    Engine e;
    GameObject* gate = Box("Gate", {5, 0.5f, 0}, Vector3::one(), !c.walkerIsTrigger);
    gate->AddComponent<ContactLog>(&j);
    GameObject* walker = GameObject::Create("Walker");
    walker->transform()->set_position({0, 0.5f, 0});
    GameObject* shape = walker;
    if (c.triggerOnChild) {
        shape = GameObject::Create("Hand", walker->transform());
        shape->AddComponent<ContactLog>(&j);
    }
    AddBox(shape, Vector3::one(), c.walkerIsTrigger);
    AddBody(walker, c.kinematic);
    walker->AddComponent<Walker>(c.drive, Vector3{0.25f, 0, 0});
    walker->AddComponent<ContactLog>(&j);

    Steps(e, 16);
    EXPECT_TRUE(j.empty());
    Steps(e, 1);
    const std::string who = shape->name;
    EXPECT_EQ(Count(j, "Gate TriggerEnter " + who), 1);
    EXPECT_EQ(Count(j, "Walker TriggerEnter Gate"), 1);  // the body's object hears it too
    Steps(e, 13);
    EXPECT_NEAR(walker->transform()->position().x, 7.5f, 1e-4f);
    EXPECT_EQ(Count(j, "Gate TriggerEnter " + who), 1);
    EXPECT_EQ(Count(j, "Gate TriggerStay " + who), 6);
    EXPECT_EQ(Count(j, "Gate TriggerExit " + who), 1);
    EXPECT_EQ(Count(j, "Walker TriggerStay Gate"), 6);
    EXPECT_EQ(Count(j, "Walker TriggerExit Gate"), 1);
    if (c.triggerOnChild) {
        EXPECT_EQ(Count(j, "Hand TriggerStay Gate"), 6);
        EXPECT_EQ(shape->GetComponent<Collider>()->attachedRigidbody(),
                  walker->GetComponent<Rigidbody>());
    }
    // Exit is the last thing anyone heard.
    EXPECT_NE(j.back().find("TriggerExit"), std::string::npos);
    EXPECT_EQ(PhysicsWorld::Of(e).bodyCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsTriggerWalk,
    ::testing::Values(WalkCase{"KinematicMovePosition", true, Drive::MovePosition, false, false},
                      WalkCase{"DynamicVelocity", false, Drive::Velocity, false, false},
                      WalkCase{"DynamicMovePosition", false, Drive::MovePosition, false, false},
                      WalkCase{"KinematicByTransform", true, Drive::Transform, false, false},
                      WalkCase{"DynamicByTransform", false, Drive::Transform, false, false},
                      WalkCase{"WalkerIsTrigger", true, Drive::MovePosition, true, false},
                      WalkCase{"ChildTriggerOfKinematicBody", true, Drive::MovePosition, true,
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsTriggers, NeedABodyOnOneSideAndOverlappingHeights) {
    std::vector<std::string> j;
    Engine e;
    Box("Zone", {0, 0.5f, 0}, Vector3::one(), true)->AddComponent<ContactLog>(&j);
    Box("Crate", {0.2f, 0.5f, 0})->AddComponent<ContactLog>(&j);  // static: no report
    GameObject* high = Box("High", {0, 1.5f, 0});  // on top of the zone's height range
    AddBody(high, true);
    high->AddComponent<ContactLog>(&j);
    GameObject* low = Box("Low", {0, 0.9f, 0});  // shares 0.4 of the height
    AddBody(low, true);
    Steps(e, 3);
    EXPECT_EQ(Count(j, "Zone TriggerEnter Low"), 1);
    EXPECT_EQ(Count(j, "Zone TriggerStay Low"), 2);
    EXPECT_EQ(Count(j, "Zone TriggerEnter High"), 0);
    EXPECT_EQ(Count(j, "Zone TriggerEnter Crate"), 0);
    EXPECT_EQ(Count(j, "Crate TriggerEnter Zone"), 0);

    // Lifting the kinematic box out of the range by its transform ends the overlap.
    low->transform()->set_position({0, 3.0f, 0});
    Steps(e, 1);
    EXPECT_EQ(Count(j, "Zone TriggerExit Low"), 1);
}

TEST(PhysicsTriggers, StaticZoneMovedOntoABodyByItsTransform) {
    std::vector<std::string> j;
    Engine e;
    GameObject* zone = Box("Zone", {10, 0.5f, 0}, Vector3::one(), true);
    zone->AddComponent<ContactLog>(&j);
    AddBody(Box("Idle", {0, 0.5f, 0}), true);
    Steps(e, 2);
    zone->transform()->set_position({0.5f, 0.5f, 0});
    Steps(e, 1);
    EXPECT_EQ(j, std::vector<std::string>{"Zone TriggerEnter Idle"});
}

}  // namespace
