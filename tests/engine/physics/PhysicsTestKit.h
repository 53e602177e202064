/*
 * Builds small scenes, advances them and records what they report. A test makes objects with Box,
 * turns some into bodies with AddBody, and attaches ContactLog or Walker before calling Steps.
 * Callbacks raised during those frames append lines to a vector the test supplies, which Count or
 * a direct comparison then reads.
 */
#pragma once

// Small helpers for the physics suites: boxes, bodies, a walker and a contact journal.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace physics_test {

using namespace engine;

constexpr double kStep = 0.02;  // one physics step per frame

inline void Steps(Engine& e, int frames) {
    // Each frame lasts exactly one physics step, so tests can turn frames into distance: 40 frames
    // at speed 10 cover 8 units.
    for (int i = 0; i < frames; ++i) e.Frame(kStep);
}

// Writes every report into a journal as "<receiver> <Kind> <other>".
class ContactLog : public Behaviour {
public:
    // The journal is borrowed, not owned. Several logs may share one, which keeps reports from
    // different receivers in the order they arrived.
    explicit ContactLog(std::vector<std::string>* journal) : journal_(journal) {}
    void OnTriggerEnter(Collider* o) override { Note("TriggerEnter", o); }
    void OnTriggerStay(Collider* o) override { Note("TriggerStay", o); }
    void OnTriggerExit(Collider* o) override { Note("TriggerExit", o); }
    void OnCollisionEnter(const Collision& c) override {
        Note("CollisionEnter", c.collider);
        // Copied so that the impulse and contact points can be checked after stepping; later
        // enters only raise the count.
        if (enters++ == 0) firstEnter = c;
    }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c.collider); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c.collider); }

    Collision firstEnter;
    int enters = 0;

private:
    void Note(const char* kind, Collider* o) {
        journal_->push_back(gameObject()->name + " " + kind + " " +
                            (o ? o->gameObject()->name : std::string("null")));
    }
    std::vector<std::string>* journal_;
};

// Matches whole lines, so names, kind and spacing must be exact.
inline int Count(const std::vector<std::string>& j, const std::string& line) {
    return static_cast<int>(std::count(j.begin(), j.end(), line));
}

inline BoxCollider* AddBox(GameObject* go, const Vector3& size = Vector3::one(),
                           bool trigger = false, const Vector3& center = Vector3::zero()) {
    auto* b = go->AddComponent<BoxCollider>();
    b->size = size;
    b->center = center;
    b->isTrigger = trigger;
    return b;
}

// The size goes to the collider and the object's scale is left alone. Position is local under a
// parent: {1, 0, 0} below a cart at (0, 0.5, 0) lands at (1, 0.5, 0).
inline GameObject* Box(const std::string& name, const Vector3& pos,
                       const Vector3& size = Vector3::one(), bool trigger = false,
                       Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    if (parent) {
        go->transform()->set_localPosition(pos);
    } else {
        go->transform()->set_position(pos);
    }
    AddBox(go, size, trigger);
    return go;
}

inline Rigidbody* AddBody(GameObject* go, bool kinematic, float mass = 1.0f) {
    auto* rb = go->AddComponent<Rigidbody>();
    rb->isKinematic = kinematic;
    rb->mass = mass;
    return rb;
}

enum class Drive { MovePosition, Velocity, Transform };

// Moves its object by `step` every physics step, by the chosen means.
class Walker : public Behaviour {
public:
    Walker(Drive d, Vector3 s) : drive(d), step(s) {}
    void Start() override {
        // Turns a distance per step into a speed, such as 0.1 / 0.02 = 5. It is set once, so a
        // later collision can still change it.
        if (drive == Drive::Velocity) GetComponent<Rigidbody>()->set_velocity(step / kStep);
    }
    void FixedUpdate() override {
        if (drive == Drive::MovePosition) {
            auto* rb = GetComponent<Rigidbody>();
            // Starts from the body's current position, so this drive needs a Rigidbody on the same
            // object.
            rb->MovePosition(rb->position() + step);
        } else if (drive == Drive::Transform) {
            transform()->Translate(step);
        }
    }
    Drive drive;
    Vector3 step;
};

}  // namespace physics_test
