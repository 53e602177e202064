#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <functional>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestKit.h"

using namespace engine;
using namespace physics_test;

namespace {

// A kinematic "Mover" sits inside the static trigger "Zone"; a dynamic "Ball" leans on the
// static "Wall" (pushed by a steady force). Something then ends one of the contacts.
struct Scene {
    GameObject* zone;
    GameObject* mover;
    GameObject* wall;
    GameObject* ball;
};

class Leaner : public Behaviour {
public:
    void FixedUpdate() override { GetComponent<Rigidbody>()->AddForce({20, 0, 0}); }
};

Scene Build(std::vector<std::string>* j) {
    Scene s;
    s.zone = Box("Zone", {0, 0.5f, 0}, {2, 1, 2}, true);
    s.zone->AddComponent<ContactLog>(j);
    s.mover = Box("Mover", {0, 0.5f, 0});
    AddBody(s.mover, true);
    s.mover->AddComponent<ContactLog>(j);
    s.wall = Box("Wall", {10, 0.5f, 0});
    s.wall->AddComponent<ContactLog>(j);
    s.ball = Box("Ball", {9, 0.5f, 0});
    AddBody(s.ball, false);
    s.ball->AddComponent<Leaner>();
    s.ball->AddComponent<ContactLog>(j);
    return s;
}

struct EndCase {
    const char* name;
    std::function<void(Scene&)> end;
    std::vector<std::string> heard;       // the exits heard after the end, in order
    bool over;                            // no more reports of the pair afterwards
    std::function<void(Scene&)> undo;     // optional: brings the contact back
    std::vector<std::string> heardAgain;  // heard once after the end (and the undo)
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }


class PhysicsContactEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(PhysicsContactEnd, TheOtherSideHearsOneExit) {
    const EndCase& c = GetParam();
    std::vector<std::string> j;
    Engine e;
    Scene s = Build(&j);
    Steps(e, 5);
    ASSERT_EQ(Count(j, "Zone TriggerEnter Mover"), 1);
    ASSERT_EQ(Count(j, "Ball CollisionEnter Wall"), 1);
    j.clear();
    c.end(s);
    Steps(e, 4);
    std::vector<std::string> exits;
    for (const auto& line : j) {
        if (line.find("Exit") != std::string::npos) exits.push_back(line);
    }
    EXPECT_EQ(exits, c.heard);
    if (c.over) {
        // Nothing about the pair after its exit (a destroyed object still had its last step).
        for (const std::string& exit : c.heard) {
            std::string stay = exit;
            stay.replace(stay.find("Exit"), 4, "Stay");
            auto at = std::find(j.begin(), j.end(), exit);
            EXPECT_EQ(std::count(at, j.end(), stay), 0) << stay;
        }
    }
    if (c.undo) {
        j.clear();
        c.undo(s);
        Steps(e, 2);
    }
    for (const auto& line : c.heardAgain) EXPECT_EQ(Count(j, line), 1) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsContactEnd,
    ::testing::Values(
        EndCase{"MoverColliderOff",
                [](Scene& s) { s.mover->GetComponent<Collider>()->set_enabled(false); },
                {"Zone TriggerExit Mover"}, true,
                [](Scene& s) { s.mover->GetComponent<Collider>()->set_enabled(true); },
                {"Zone TriggerEnter Mover", "Mover TriggerEnter Zone"}},
        EndCase{"ZoneColliderOff",
                [](Scene& s) { s.zone->GetComponent<Collider>()->set_enabled(false); },
                {"Mover TriggerExit Zone"}, true, nullptr, {}},
        EndCase{"MoverDeactivated", [](Scene& s) { s.mover->SetActive(false); },
                {"Zone TriggerExit Mover"}, true, [](Scene& s) { s.mover->SetActive(true); },
                {"Zone TriggerEnter Mover"}},
        EndCase{"MoverDestroyed", [](Scene& s) { Destroy(s.mover); },
                {"Zone TriggerExit Mover"}, true, nullptr, {}},
        EndCase{"MoverLosesItsBody",
                // Both sides static now: no more reports, and both hear the end.
                [](Scene& s) { Destroy(s.mover->GetComponent<Rigidbody>()); },
                {"Zone TriggerExit Mover", "Mover TriggerExit Zone"}, true, nullptr, {}},
        EndCase{"WallDeactivated", [](Scene& s) { s.wall->SetActive(false); },
                {"Ball CollisionExit Wall"}, true, nullptr, {}},
        EndCase{"BallDestroyed", [](Scene& s) { Destroy(s.ball); },
                {"Wall CollisionExit Ball"}, true, nullptr, {}},
        EndCase{"BallColliderOffAndOnInOneFrame",
                [](Scene& s) {
                    auto* col = s.ball->GetComponent<Collider>();
                    col->set_enabled(false);
                    col->set_enabled(true);
                },
                {"Wall CollisionExit Ball"}, false, nullptr,
                {"Wall CollisionEnter Ball", "Ball CollisionEnter Wall"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsContactEnd, ExitOfADestroyedObjectArrivesAsItGoes) {
    std::vector<std::string> j;
    Engine e;
    Scene s = Build(&j);
    Steps(e, 3);
    j.clear();
    Collider* moverCollider = s.mover->GetComponent<Collider>();
    // The zone learns of the exit in the frame the mover goes, while the mover still exists.
    class Checker : public Behaviour {
    public:
        Collider* expected = nullptr;
        bool sawAlive = false;
        void OnTriggerExit(Collider* o) override {
            sawAlive = o == expected && o->gameObject() && o->gameObject()->name == "Mover";
        }
    };
    auto* check = s.zone->AddComponent<Checker>();
    check->expected = moverCollider;
    Destroy(s.mover);
    Steps(e, 1);
    EXPECT_TRUE(check->sawAlive);
    EXPECT_EQ(Count(j, "Zone TriggerExit Mover"), 1);
    EXPECT_EQ(PhysicsWorld::Of(e).colliderCount(), 3);
}

}  // namespace
