#pragma once

// The inside of PhysicsWorld: Box2D and the bookkeeping beside it. Only engine/physics sees it.

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/detail/Geometry.h"

namespace engine {

class Engine;
class GameObject;

namespace detail {

// A Rigidbody in the world.
struct BodyState {
    Rigidbody* rb = nullptr;
    b2Body* body = nullptr;
    b2Joint* joint = nullptr;  // holds frozen position axes
    float y = 0.0f;            // height of the body's frame

    // The Transform pose the body last agreed with, and the stamp of its transform chain then.
    Vector3 syncedPos;
    Quaternion syncedRot;
    float syncedAngle = 0.0f;
    uint64_t stamp = 0;

    // Settings as applied to Box2D.
    bool kinematic = false;
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    bool massDirty = true;
    bool jointDirty = true;

    // Moves asked for before the next step, and their state during it.
    bool moveQueued = false;
    Vector3 moveTarget;
    bool turnQueued = false;
    Quaternion turnTarget;
    bool moving = false;
    bool turning = false;
    b2Vec2 keptVelocity{0.0f, 0.0f};
    float keptSpin = 0.0f;
    b2Vec2 prePos{0.0f, 0.0f};
    float preAngle = 0.0f;
};

// A Collider in the world.
struct ColliderState {
    Collider* col = nullptr;
    uint64_t seq = 0;               // order of switching on
    b2Fixture* fixture = nullptr;   // null until built
    b2Body* ownBody = nullptr;      // the static body of a collider with no Rigidbody
    BodyState* owner = nullptr;     // the Rigidbody carrying it
    // What the fixture was built from.
    uint64_t stamp = 0;
    uint64_t epoch = 0;
    Vector3 center;
    Vector3 size;
    bool trigger = false;
    int layer = 0;
    // Height range in the frame: relative to the owner's height, or absolute when static.
    float yLo = 0.0f;
    float yHi = 0.0f;

    float WorldYLo() const { return owner ? owner->y + yLo : yLo; }
    float WorldYHi() const { return owner ? owner->y + yHi : yHi; }
    const b2PolygonShape& Shape() const {
        return *static_cast<const b2PolygonShape*>(fixture->GetShape());
    }
    Footprint Placed() const {
        return Place(Shape(), fixture->GetBody()->GetTransform(), WorldYLo(), WorldYHi());
    }
};

inline ColliderState* StateOf(b2Fixture* f) {
    return reinterpret_cast<ColliderState*>(f->GetUserData().pointer);
}

// A pair of colliders in contact, the one with the smaller instance id first.
using PairKey = std::pair<int, int>;
struct Pair {
    Ref<Collider> a;
    Ref<Collider> b;
};

// A contact ended because one side went away; the other side hears of it at the next report.
struct PendingExit {
    bool trigger = true;
    Ref<Collider> receiver;
    Ref<Collider> gone;
};

// What the solver did to one contact during the step.
struct ContactRecord {
    b2Vec2 impulse{0.0f, 0.0f};  // applied to body B
    b2Vec2 relativeVelocity{0.0f, 0.0f};  // B's point velocity minus A's, before solving
    bool hasVelocity = false;
};

enum class EventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

struct Event {
    EventKind kind;
    Ref<Collider> a;
    Ref<Collider> b;
    Collision forA;
    Collision forB;
};

}  // namespace detail

struct PhysicsWorld::Impl : public b2ContactFilter, public b2ContactListener {
    explicit Impl(Engine& e);
    ~Impl() override;

    Engine& engine;
    b2World world{b2Vec2(0.0f, 0.0f)};
    b2Body* ground = nullptr;
    std::vector<std::unique_ptr<detail::BodyState>> bodies;
    std::vector<std::unique_ptr<detail::ColliderState>> colliders;
    uint64_t epoch = 1;    // changes whenever a Rigidbody joins or leaves
    uint64_t nextSeq = 1;
    uint32_t ignoreMatrix[32] = {};
    std::array<std::string, 32> layerNames;
    bool queriesHitTriggers = true;

    std::map<detail::PairKey, detail::Pair> triggerPairs;
    std::map<detail::PairKey, detail::Pair> collisionPairs;
    std::vector<detail::PendingExit> pendingExits;
    std::unordered_map<const b2Contact*, detail::ContactRecord> records;
    bool reporting = false;

    bool Ignores(int la, int lb) const;
    bool HeightsOverlap(const detail::ColliderState& a, const detail::ColliderState& b) const;

    // b2ContactFilter / b2ContactListener
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    // Bringing Box2D up to date with the components. Queries call SyncIfMoved: it syncs only
    // when a transform changed or a body or collider joined, left or switched since the last
    // sync (the step's own write-back of body poses does not count).
    void Sync();
    void SyncIfMoved();
    bool dirty = true;  // a body or collider joined, left or was switched
    unsigned long long syncedTransformChanges = 0;
    void SyncBody(detail::BodyState& b);
    void SyncCollider(detail::ColliderState& c);
    void Teleport(detail::BodyState& b, const Vector3& p, const Quaternion& q);
    void RebuildJoint(detail::BodyState& b);
    void ApplyMass(detail::BodyState& b);
    void DestroyFixture(detail::ColliderState& c);

    // The step.
    void BeginMoves(float dt);
    void EndMoves();
    void WriteBack(detail::BodyState& b);
    void Report();
    std::map<detail::PairKey, detail::Pair> FindTriggerPairs();
    void Deliver(Collider* receiver, detail::EventKind kind, Collider* other,
                 const Collision* collision);
    Collision Describe(Collider* self, Collider* other) const;

    detail::ColliderState* StateOf(Collider* c) const;
    std::vector<detail::ColliderState*> Candidates(const b2AABB& box);
};

}  // namespace engine
