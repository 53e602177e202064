/*
 * Exercises scene loading and the fixed physics step through whole engine frames. Loads asked for
 * through SceneManager take effect when a frame ends, destroying the old scene's objects but not
 * those marked to survive. The stepping test feeds chosen frame lengths and compares counts of
 * FixedUpdate calls.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {
struct Counter : Behaviour {
    // Must be set before the object is destroyed, since OnDestroy writes through it unchecked.
    int* destroyed = nullptr;
    void OnDestroy() override { ++*destroyed; }
};
}  // namespace

TEST(Scenes, LoadReplacesObjectsAtFrameEndAndKeepsSurvivors) {
    int destroyed = 0;
    Engine e;
    e.RegisterScene("Menu", [&](Scene&) {
        GameObject::Create("MenuRoot")->AddComponent<Counter>()->destroyed = &destroyed;
    });
    e.RegisterScene("Shop", [](Scene&) { GameObject::Create("ShopRoot"); });
    ASSERT_TRUE(e.LoadSceneNow("Menu"));
    GameObject* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    // Never marked itself: it survives the load through its parent.
    GameObject::Create("Child", keeper->transform());

    SceneManager::LoadScene("Shop");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu") << "loads wait for the frame's end";
    e.Frame(0.02);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Shop");
    // Indices follow the order of registration from 0, so Shop is 1 and LoadScene(0) below brings
    // back Menu.
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_NE(GameObject::Find("ShopRoot"), nullptr);
    EXPECT_NE(GameObject::Find("Keeper/Child"), nullptr);

    SceneManager::LoadScene(0);
    e.Frame(0.02);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(GameObject::Find("ShopRoot"), nullptr);
    EXPECT_FALSE(e.RequestLoadScene("Nowhere"));
}

TEST(Scenes, PhysicsStepsFollowTheAccumulatorWithACap) {
    Engine e;
    struct Steps : Behaviour {
        int n = 0;
        void FixedUpdate() override { ++n; }
    };
    auto* s = GameObject::Create("S")->AddComponent<Steps>();
    e.Frame(0.01);  // Start happens; half a step accumulates
    int base = s->n;
    e.Frame(0.01);
    EXPECT_EQ(s->n - base, 1);
    e.Frame(0.005);
    EXPECT_EQ(s->n - base, 1) << "no step in a short frame";
    e.Frame(0.1);
    // 0.005 was left over; with 0.1 that makes 0.105, which holds five steps of 0.02, and one came
    // before.
    EXPECT_EQ(s->n - base, 6);
    int before = s->n;
    e.Frame(10.0);  // a stalled frame counts as the maximum delta only
    // Uncapped, 10 seconds would hold 500 steps of 0.02.
    EXPECT_LE(s->n - before, 17);
    Time::set_timeScale(0.0f);
    before = s->n;
    e.Frame(0.1);
    EXPECT_EQ(s->n, before) << "time scale 0 halts physics";
}
