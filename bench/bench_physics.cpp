// A shop floor's physics: 400 floor tiles, 60 stations with trigger areas, 30 items lying
// about and 4 walking players with three interaction triggers each. Measures one engine frame
// with one physics step and its reports, and the two queries the floor uses most (between steps
// nothing moved, so they need no sync; after a move they sync first).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;

BoxCollider* AddBox(GameObject* go, Vector3 size, bool trigger, Vector3 center = {}) {
    auto* b = go->AddComponent<BoxCollider>();
    b->size = size;
    b->center = center;
    b->isTrigger = trigger;
    return b;
}

// Each physics step turns the heading by 0.02 radians and asks for a move of 0.1 units, so an
// unhindered player walks a circle of radius 0.1 / 0.02 = 5 in about 314 steps.
class Pacer : public Behaviour {
public:
    float phase = 0.0f;
    void FixedUpdate() override {
        phase += 0.02f;
        auto* rb = GetComponent<Rigidbody>();
        rb->MovePosition(rb->position() + Vector3{std::cos(phase), 0, std::sin(phase)} * 0.1f);
    }
};

class Listener : public Behaviour {
public:
    int heard = 0;
    void OnTriggerStay(Collider*) override { ++heard; }
};

// Needs a live Engine, so each benchmark creates one first.
void BuildFloor() {
    for (int x = 0; x < 20; ++x) {
        for (int z = 0; z < 20; ++z) {
            GameObject* tile = GameObject::Create("Floor");
            // A tile is 1 high and centred at -0.5, which puts the floor's surface at y = 0.
            tile->transform()->set_position({float(x), -0.5f, float(z)});
            AddBox(tile, {1, 1, 1}, false);
        }
    }
    for (int i = 0; i < 60; ++i) {
        GameObject* s = GameObject::Create("Station");
        // Three rows of 20 at z = 1, 10 and 19: station 25 stands at x = 5, z = 10.
        s->transform()->set_position({float(i % 20), 0.5f, float((i / 20) * 9 + 1)});
        AddBox(s, {1, 1, 1}, false);
        // The trigger reaches 0.1 past the solid box on each side in x and z.
        AddBox(s, {1.2f, 1, 1.2f}, true);
        s->AddComponent<Listener>();
    }
    for (int i = 0; i < 30; ++i) {
        GameObject* item = GameObject::Create("Item");
        // Three rows of ten: item 17 lies at x = 14.5, z = 7.
        item->transform()->set_position({float(i % 10) * 2 + 0.5f, 0.3f, float(i / 10) * 3 + 4});
        AddBox(item, {0.5f, 0.5f, 0.5f}, false);
        item->AddComponent<Rigidbody>()->isKinematic = true;
    }
    for (int p = 0; p < 4; ++p) {
        GameObject* player = GameObject::Create("Player");
        player->transform()->set_position({4.0f + p * 3, 0.5f, 5});
        AddBox(player, {0.8f, 1, 0.8f}, false);
        auto* rb = player->AddComponent<Rigidbody>();
        rb->constraints = RigidbodyConstraints::FreezeRotation;
        // Starting phases one radian apart keep the four players from walking in step.
        player->AddComponent<Pacer>()->phase = float(p);
        const Vector3 spots[] = {{0.8f, 0, 0}, {0, 0, 0.8f}, {0, 0, -0.8f}};
        for (const Vector3& at : spots) {
            // As children of the player, the triggers move with it, so their overlaps change while
            // it walks.
            GameObject* t = GameObject::Create("Trigger", player->transform());
            t->transform()->set_localPosition(at);
            AddBox(t, {0.6f, 1, 0.6f}, true);
            t->AddComponent<Listener>();
        }
    }
}

void ShopFloorFrame(benchmark::State& state) {
    Engine e;
    BuildFloor();
    // Ten untimed frames keep Start calls and first contacts out of the measurement. The 0.02 s
    // frame is meant to carry one physics step; another length could give none or several.
    for (int i = 0; i < 10; ++i) e.Frame(0.02);
    for (auto _ : state) e.Frame(0.02);
}
BENCHMARK(ShopFloorFrame)->Unit(benchmark::kMicrosecond);

void PutDownCheck(benchmark::State& state) {
    Engine e;
    BuildFloor();
    e.Frame(0.02);
    int i = 0;
    for (auto _ : state) {
        // The centre's x cycles from 0 to 19, so the queries are spread along the floor instead of
        // repeating one spot.
        auto found = Physics::OverlapSphere({float(i++ % 20), 0, 5}, 0.2f);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(PutDownCheck)->Unit(benchmark::kMicrosecond);

// The same check when a player moved since the last one: the world syncs first.
void PutDownCheckAfterAMove(benchmark::State& state) {
    Engine e;
    BuildFloor();
    e.Frame(0.02);
    Transform* player = GameObject::Find("Player")->transform();
    int i = 0;
    for (auto _ : state) {
        // Alternates between x = 4.00 and 4.01, so every query follows a real change of position.
        player->set_position({4.0f + float(i % 2) * 0.01f, 0.5f, 5});
        auto found = Physics::OverlapSphere({float(i++ % 20), 0, 5}, 0.2f);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(PutDownCheckAfterAMove)->Unit(benchmark::kMicrosecond);

void GuardRay(benchmark::State& state) {
    Engine e;
    BuildFloor();
    e.Frame(0.02);
    RaycastHit hit;
    for (auto _ : state) {
        // The ray runs from x = 0.5 to 2.5 at z = 5.3, between the item rows at z = 4 and 7 and
        // short of the first player near x = 4, so this times a ray that hits nothing.
        benchmark::DoNotOptimize(Physics::Raycast({0.5f, 0.5f, 5.3f}, {1, 0, 0}, hit, 2.0f));
    }
}
BENCHMARK(GuardRay)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
