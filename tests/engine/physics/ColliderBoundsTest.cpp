/*
 * Checks three layers of the physics API from plain values up to a running scene: box arithmetic
 * on its own, the world bounds a collider derives from its transforms, and the layer names and
 * ignore matrix that decide which pairs may report contacts. The last two tests create an Engine
 * before any object, and only the layer test steps it.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestKit.h"

using namespace engine;
using namespace physics_test;

namespace {

TEST(PhysicsBounds, BoxArithmetic) {
    Bounds b({1, 2, 3}, {2, 4, 6});
    EXPECT_EQ(b.min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.max(), Vector3(2, 4, 6));
    EXPECT_TRUE(b.Contains({2, 4, 6}));
    EXPECT_FALSE(b.Contains({2.01f, 1, 1}));
    EXPECT_TRUE(b.Intersects(Bounds({3, 2, 3}, {2, 2, 2})));  // shares the face x = 2
    // Centre 3.5 less half of 2 puts the near face at x = 2.5, a gap of 0.5.
    EXPECT_FALSE(b.Intersects(Bounds({3.5f, 2, 3}, {2, 2, 2})));
    b.Encapsulate(Vector3{-1, 0, 0});
    EXPECT_EQ(b.min(), Vector3(-1, 0, 0));
    // Only the low x side moved, so the width is 2 - (-1) = 3.
    EXPECT_EQ(b.size(), Vector3(3, 4, 6));
}

TEST(PhysicsBounds, ColliderBoundsFollowItsTransforms) {
    Engine e;
    GameObject* root = GameObject::Create("Root");
    root->transform()->set_position({1, 0, 1});
    GameObject* child = GameObject::Create("Child", root->transform());
    child->transform()->set_localPosition({1, 0, 0});
    child->transform()->set_localEulerAngles({0, 90, 0});
    child->transform()->set_localScale({2, 1, 1});
    BoxCollider* box = AddBox(child, {1, 1, 1}, false, {0.5f, 0, 0});
    const Bounds b = box->bounds();
    // Centre (0.5, 0, 0) scaled to (1, 0, 0) and turned to (0, 0, -1), from (2, 0, 1).
    EXPECT_NEAR((b.center - Vector3(2, 0, 0)).magnitude(), 0.0f, 1e-5f);
    // Local x is 1 * 2 = 2 long, and the quarter turn lays that length along world z.
    EXPECT_NEAR((b.size() - Vector3(1, 1, 2)).magnitude(), 0.0f, 1e-5f);
    box->set_enabled(false);
    EXPECT_EQ(box->bounds(), Bounds());
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    // The physics shape is the same box.
    box->set_enabled(true);
    // The box ends at z = -1. With half extents of 0.05 this probe spans -0.95 to -0.85, inside
    // it; the next spans -1.15 to -1.05, just past the face.
    EXPECT_EQ(Physics::OverlapBox({2, 0, -0.9f}, {0.05f, 0.05f, 0.05f}).size(), 1u);
    EXPECT_EQ(Physics::OverlapBox({2, 0, -1.1f}, {0.05f, 0.05f, 0.05f}).size(), 0u);
}

TEST(PhysicsLayers, NamesMasksAndTheMatrix) {
    Engine e;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Items"), -1);
    EXPECT_TRUE(LayerMask::SetLayerName(8, "Items"));
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Nope"));
    EXPECT_EQ(LayerMask::NameToLayer("Items"), 8);
    EXPECT_EQ(LayerMask::LayerToName(8), "Items");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // An unknown name adds no bit: 1 + 256 = 257.
    EXPECT_EQ(LayerMask::GetMask("Default", "Items", "Unknown"), (1 << 0) | (1 << 8));
    const LayerMask mask = LayerMask::GetMask("Water");
    EXPECT_EQ(static_cast<int>(mask), 1 << 4);

    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));

    // A trigger on layer 9 ignores a body on layer 8 until the body changes layer.
    std::vector<std::string> j;
    // Zone and item overlap from x = -0.2 to 0.5 throughout, so layers alone decide what is
    // reported.
    GameObject* zone = Box("Zone", {0, 0.5f, 0}, Vector3::one(), true);
    zone->layer = 9;
    zone->AddComponent<ContactLog>(&j);
    GameObject* item = Box("Item", {0.3f, 0.5f, 0});
    item->layer = 8;
    AddBody(item, true);
    Steps(e, 3);
    EXPECT_TRUE(j.empty());
    item->layer = 0;
    Steps(e, 1);
    // Comparing the whole journal also proves that no Stay accompanies the Enter in the same step.
    EXPECT_EQ(j, std::vector<std::string>{"Zone TriggerEnter Item"});
    // Ignoring the pair ends a contact already under way, though neither object moved.
    Physics::IgnoreLayerCollision(0, 9);
    Steps(e, 1);
    EXPECT_EQ(j.back(), "Zone TriggerExit Item");
    Physics::IgnoreLayerCollision(0, 9, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 9));
}

}  // namespace
