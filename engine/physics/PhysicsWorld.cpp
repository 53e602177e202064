/*
 * Runs an engine's physics on a flat Box2D world: x and z become Box2D's plane, and height is kept
 * apart as a y range per collider and compared separately. Components register here, and Sync
 * compares their live fields with cached copies and passes the differences on to Box2D. A step
 * syncs, turns queued moves into velocities, runs the solver, writes poses back to the Transforms
 * and then reports triggers and collisions. That order matters, since the report reads contact
 * records which the solver callbacks fill during the same step. Queries sync again only when the
 * dirty flag or the engine's transform count says so.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

using detail::BodyState;
using detail::ColliderState;
using detail::EventKind;
using detail::Flat;
using detail::Lift;
using detail::PairKey;

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.6f;
// Corners recomputed in a moved body's frame differ by rounding. Differences within this tolerance
// keep the old fixture, and with it its contacts.
constexpr float kShapeTolerance = 1e-4f;
// A dynamic body asked to move further than this in one step jumps instead of sweeping
// (Box2D caps a step's travel at b2_maxTranslation).
constexpr float kLongestSweep = 0.75f * b2_maxTranslation;

bool SamePose(const Vector3& p, const Quaternion& q, const Vector3& p2, const Quaternion& q2) {
    return p == p2 && q.x == q2.x && q.y == q2.y && q.z == q2.z && q.w == q2.w;
}

// Brings an angle into -pi to pi so that a turn takes the short way. From -3.0 to 3.0 the raw
// difference is 6.0, which becomes about -0.283.
float WrapAngle(float a) {
    while (a > b2_pi) a -= 2.0f * b2_pi;
    while (a < -b2_pi) a += 2.0f * b2_pi;
    return a;
}

PairKey KeyOf(const Collider* a, const Collider* b) {
    const int ia = a->GetInstanceID(), ib = b->GetInstanceID();
    // The smaller ID goes first, so both orders of a pair give one key: IDs 9 and 4 become {4, 9}
    // either way. PairOf must sort the same way, or a and b would not match the key.
    return ia < ib ? PairKey{ia, ib} : PairKey{ib, ia};
}

detail::Pair PairOf(Collider* a, Collider* b) {
    if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
    return {Ref<Collider>(a), Ref<Collider>(b)};
}

}  // namespace

// ---------------------------------------------------------------- the service

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
    // The step system is added only along with a new world, so repeated calls don't make the world
    // step more than once per fixed step. The lambda reads fixedDeltaTime each time, so a changed
    // value counts at the next step.
    if (PhysicsWorld* w = engine.Service<PhysicsWorld>()) return *w;
    PhysicsWorld* w = engine.SetService(std::make_shared<PhysicsWorld>(engine));
    Engine* e = &engine;
    engine.AddSystem(FramePhase::PhysicsStep, FrameOrder::Physics,
                     [w, e] { w->Step(static_cast<float>(e->time().fixedDeltaTime)); });
    return *w;
}

PhysicsWorld& PhysicsWorld::Current() { return Of(Engine::Current()); }

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld::Impl::Impl(Engine& e) : engine(e) {
    // Impl is its own filter and listener: Box2D calls ShouldCollide, PreSolve and PostSolve on it
    // while the world steps.
    world.SetContactFilter(this);
    world.SetContactListener(this);
    // Box2D stops updating contacts between sleeping bodies. Keeping bodies awake means touching
    // contacts pass through PreSolve in each step, where heights are checked again.
    world.SetAllowSleeping(false);
    b2BodyDef bd;
    // A static body at the origin, which RebuildJoint uses as the fixed end of its joints.
    ground = world.CreateBody(&bd);
    layerNames[0] = "Default";
    layerNames[1] = "TransparentFX";
    layerNames[2] = "Ignore Raycast";
    layerNames[4] = "Water";
    layerNames[5] = "UI";
}

PhysicsWorld::Impl::~Impl() {
    // Components that outlive the world forget it.
    for (auto& c : colliders) {
        c->col->state_ = nullptr;
        c->col->world_ = nullptr;
    }
    for (auto& b : bodies) {
        b->rb->state_ = nullptr;
        b->rb->world_ = nullptr;
    }
}

int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }
int PhysicsWorld::colliderCount() const { return static_cast<int>(impl_->colliders.size()); }

// ---------------------------------------------------------------- layers

bool PhysicsWorld::Impl::Ignores(int la, int lb) const {
    // Layers out of range are never ignored, so an object on such a layer collides with the
    // others.
    if (la < 0 || la > 31 || lb < 0 || lb > 31) return false;
    return (ignoreMatrix[la] >> lb) & 1u;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Debug::LogError("IgnoreLayerCollision: layers must be 0 to 31");
        return;
    }
    Impl& w = *impl_;
    if (w.Ignores(a, b) == ignore) return;
    if (ignore) {
        // Both rows are set so that the answer is the same in either order. For layers 8 and 3
        // this sets bit 3 of row 8 and bit 8 of row 3.
        w.ignoreMatrix[a] |= 1u << b;
        w.ignoreMatrix[b] |= 1u << a;
    } else {
        w.ignoreMatrix[a] &= ~(1u << b);
        w.ignoreMatrix[b] &= ~(1u << a);
    }
    // Box2D asks the filter when it creates a contact, not in every step. Refilter makes it ask
    // again for contacts that already exist. Trigger pairs need no such push, because
    // FindTriggerPairs checks the matrix itself.
    for (auto& c : w.colliders) {
        if (c->fixture) c->fixture->Refilter();
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return impl_->Ignores(a, b); }

int PhysicsWorld::NameToLayer(std::string_view name) const {
    // Layers without a name hold an empty string, so an empty search would otherwise find the
    // first unnamed layer.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i) {
        // When two layers share a name, the lower number wins.
        if (impl_->layerNames[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string PhysicsWorld::LayerToName(int layer) const {
    if (layer < 0 || layer > 31) return {};
    return impl_->layerNames[static_cast<size_t>(layer)];
}

bool PhysicsWorld::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) return false;
    impl_->layerNames[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

// ---------------------------------------------------------------- Box2D callbacks

bool PhysicsWorld::Impl::HeightsOverlap(const ColliderState& a, const ColliderState& b) const {
    // The ranges must overlap by more than the slop. Boxes at heights 0 to 1 and 1 to 2 only
    // touch, so they don't collide and one can slide over the other.
    return a.WorldYLo() < b.WorldYHi() - detail::kTouchSlop &&
           b.WorldYLo() < a.WorldYHi() - detail::kTouchSlop;
}

bool PhysicsWorld::Impl::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    // Triggers are found by their own overlap test, whatever the bodies' kinds.
    if (fa->IsSensor() || fb->IsSensor()) return false;
    // Uses the layer cached at the last sync, whereas queries read it live from the game object.
    return !Ignores(detail::StateOf(fa)->layer, detail::StateOf(fb)->layer);
}

void PhysicsWorld::Impl::PreSolve(b2Contact* contact, const b2Manifold*) {
    const ColliderState* a = detail::StateOf(contact->GetFixtureA());
    const ColliderState* b = detail::StateOf(contact->GetFixtureB());
    // Box2D enables a contact again at each update, so this test has to run every time. The
    // contact still counts as touching, which is why Report also checks IsEnabled.
    if (!HeightsOverlap(*a, *b)) {
        contact->SetEnabled(false);  // one passes above the other
        return;
    }
    detail::ContactRecord& r = records[contact];
    // PreSolve can run more than once for a contact in one step. The first call holds the speed
    // before the solver changed it, so later calls leave it alone.
    if (r.hasVelocity) return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const int n = contact->GetManifold()->pointCount;
    b2Vec2 rel(0.0f, 0.0f);
    b2Body* ba = contact->GetFixtureA()->GetBody();
    b2Body* bb = contact->GetFixtureB()->GetBody();
    // Averages the velocity of B minus that of A over the contact points. If A rests and B moves
    // at -2 at both points, the sum of -4 is halved to -2.
    for (int i = 0; i < n; ++i) {
        rel += bb->GetLinearVelocityFromWorldPoint(wm.points[i]) -
               ba->GetLinearVelocityFromWorldPoint(wm.points[i]);
    }
    if (n > 0) rel *= 1.0f / static_cast<float>(n);
    r.relativeVelocity = rel;
    r.hasVelocity = true;
}

void PhysicsWorld::Impl::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const b2Vec2 n = wm.normal;
    // The same tangent direction that Box2D's solver uses, so the tangent impulses keep their
    // sign.
    const b2Vec2 t = b2Cross(n, 1.0f);
    b2Vec2 sum(0.0f, 0.0f);
    for (int i = 0; i < impulse->count; ++i) {
        sum += impulse->normalImpulses[i] * n + impulse->tangentImpulses[i] * t;
    }
    // Added rather than assigned, because continuous collision can solve a contact again within
    // the same step. The sum is the impulse on fixture B.
    records[contact].impulse += sum;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::AddBody(Rigidbody* rb) {
    Impl& w = *impl_;
    w.dirty = true;
    // Adding a body twice keeps the first state. Setting dirty still makes the next query sync.
    if (rb->state_) return;
    auto b = std::make_unique<BodyState>();
    b->rb = rb;
    Transform* t = rb->transform();
    const Vector3 p = t->position();
    const Quaternion q = t->rotation();
    b2BodyDef bd;
    bd.type = rb->isKinematic ? b2_kinematicBody : b2_dynamicBody;
    bd.position = Flat(p);
    bd.angle = detail::AngleOf(q);
    bd.linearDamping = std::max(0.0f, rb->drag);
    bd.angularDamping = std::max(0.0f, rb->angularDrag);
    bd.fixedRotation = HasAll(rb->constraints, RigidbodyConstraints::FreezeRotationY);
    bd.allowSleep = false;
    if (!rb->isKinematic) {
        bd.linearVelocity = Flat(rb->velocity_);
        // Box2D's angle runs opposite to the spin kept on the Rigidbody, hence the minus here and
        // again in RemoveBody.
        bd.angularVelocity = -rb->spin_;
    }
    b->body = w.world.CreateBody(&bd);
    b->y = p.y;
    // Recording the pose and stamp that the body was created with keeps the next SyncBody from
    // taking them for a move.
    b->syncedPos = p;
    b->syncedRot = q;
    b->syncedAngle = bd.angle;
    b->stamp = detail::ChainStamp(t);
    b->kinematic = rb->isKinematic;
    b->mass = rb->mass;
    b->drag = rb->drag;
    b->angularDrag = rb->angularDrag;
    b->constraints = rb->constraints;
    w.ApplyMass(*b);  // a body without shapes still has its mass
    rb->state_ = b.get();
    rb->world_ = this;
    w.bodies.push_back(std::move(b));
    // A new epoch makes every collider look up its Rigidbody again at the next sync, so colliders
    // under this object leave their static bodies and join this one.
    ++w.epoch;
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
    Impl& w = *impl_;
    w.dirty = true;
    BodyState* b = rb->state_;
    if (!b) return;
    // Keep the motion for when the body comes back.
    rb->velocity_ = Lift(b->body->GetLinearVelocity());
    rb->spin_ = -b->body->GetAngularVelocity();
    // These pointers must be cleared before the body is destroyed, or DestroyFixture would later
    // touch freed fixtures. With a null fixture, each collider counts as changed and is rebuilt at
    // the next sync.
    for (auto& c : w.colliders) {
        if (c->owner != b) continue;
        c->fixture = nullptr;  // goes with the body
        c->owner = nullptr;
    }
    w.world.DestroyBody(b->body);  // and its joint
    rb->state_ = nullptr;
    // Frees the BodyState, so b must not be used after this line.
    std::erase_if(w.bodies, [b](const auto& p) { return p.get() == b; });
    ++w.epoch;
}

void PhysicsWorld::AddCollider(Collider* col) {
    Impl& w = *impl_;
    w.dirty = true;
    if (col->state_) return;
    // Only the state is made here; the fixture waits for the next Sync, which finds the owning
    // body. A collider that is removed and added again gets a new, higher seq and so moves to the
    // end of query results.
    auto c = std::make_unique<ColliderState>();
    c->col = col;
    c->seq = w.nextSeq++;
    c->layer = col->gameObject()->layer;
    col->state_ = c.get();
    col->world_ = this;
    w.colliders.push_back(std::move(c));
}

void PhysicsWorld::RemoveCollider(Collider* col) {
    Impl& w = *impl_;
    w.dirty = true;
    ColliderState* c = col->state_;
    if (!c) return;
    // Its contacts end now; the other sides hear of it at the next report.
    for (auto* pairs : {&w.triggerPairs, &w.collisionPairs}) {
        const bool trigger = pairs == &w.triggerPairs;
        for (auto it = pairs->begin(); it != pairs->end();) {
            Collider* a = it->second.a.get();
            Collider* b = it->second.b.get();
            if (a == col || b == col) {
                Collider* other = a == col ? b : a;
                // Only the other side gets an exit. Erasing the pair here keeps Report from
                // finding it missing and sending a second one.
                if (other) w.pendingExits.push_back({trigger, Ref<Collider>(other), Ref<Collider>(col)});
                it = pairs->erase(it);
            } else {
                ++it;
            }
        }
    }
    // Has to come before the state is erased, as Box2D's fixture points back at it.
    w.DestroyFixture(*c);
    col->state_ = nullptr;
    std::erase_if(w.colliders, [c](const auto& p) { return p.get() == c; });
}

void PhysicsWorld::ColliderDestroyed(Collider* col) {
    Impl& w = *impl_;
    w.dirty = true;
    // Exits about this collider go out now, while it still exists.
    std::vector<detail::PendingExit> now;
    // Matching exits are moved to a separate list before any is delivered, because a callback may
    // switch off another collider and so add to pendingExits. Exits addressed to the collider
    // being destroyed are dropped.
    std::erase_if(w.pendingExits, [&](const detail::PendingExit& e) {
        if (e.gone.get() == col) {
            now.push_back(e);
            return true;
        }
        return e.receiver.get() == col;
    });
    for (auto& e : now) {
        Collider* receiver = e.receiver.get();
        if (!receiver || !receiver->state_) continue;
        if (e.trigger) {
            w.Deliver(receiver, EventKind::TriggerExit, col, nullptr);
        } else {
            Collision c = w.Describe(receiver, col);
            w.Deliver(receiver, EventKind::CollisionExit, col, &c);
        }
    }
}

ColliderState* PhysicsWorld::Impl::StateOf(Collider* c) const { return c ? c->state_ : nullptr; }

// ---------------------------------------------------------------- sync

void PhysicsWorld::SyncTransforms() { impl_->Sync(); }

void PhysicsWorld::Impl::Sync() {
    // Bodies go first because SyncCollider expresses shapes in their updated frames. Mass comes
    // last because new or removed fixtures change it.
    for (auto& b : bodies) SyncBody(*b);
    for (auto& c : colliders) SyncCollider(*c);
    for (auto& b : bodies) {
        if (b->massDirty) ApplyMass(*b);
    }
    dirty = false;
    syncedTransformChanges = engine.transformChanges();
}

void PhysicsWorld::Impl::SyncIfMoved() {
    // This check doesn't compare component fields such as mass or drag; Sync does that once it
    // runs.
    if (dirty || engine.transformChanges() != syncedTransformChanges) Sync();
}

void PhysicsWorld::Impl::SyncBody(BodyState& b) {
    Rigidbody& rb = *b.rb;
    b2Body* body = b.body;
    if (rb.isKinematic != b.kinematic) {
        b.kinematic = rb.isKinematic;
        body->SetType(b.kinematic ? b2_kinematicBody : b2_dynamicBody);
        // A kinematic body keeps its velocity indefinitely, so what it had as a dynamic body is
        // cleared. Changing the type also makes Box2D recompute the mass from the shapes, so the
        // requested mass must be applied again.
        if (b.kinematic) {
            body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
            body->SetAngularVelocity(0.0f);
        }
        b.massDirty = true;
        b.jointDirty = true;
    }
    if (rb.drag != b.drag) {
        b.drag = rb.drag;
        body->SetLinearDamping(std::max(0.0f, b.drag));
    }
    if (rb.angularDrag != b.angularDrag) {
        b.angularDrag = rb.angularDrag;
        body->SetAngularDamping(std::max(0.0f, b.angularDrag));
    }
    if (rb.mass != b.mass) {
        b.mass = rb.mass;
        b.massDirty = true;
    }
    if (rb.constraints != b.constraints) {
        b.constraints = rb.constraints;
        const bool fixed = HasAll(b.constraints, RigidbodyConstraints::FreezeRotationY);
        if (fixed != body->IsFixedRotation()) {
            // Box2D resets the mass data here too, which would lose the Rigidbody's mass without
            // massDirty.
            body->SetFixedRotation(fixed);
            b.massDirty = true;
        }
        b.jointDirty = true;
    }
    Transform* t = rb.transform();
    const uint64_t stamp = detail::ChainStamp(t);
    // The pose is worked out only when the stamp differs, and the body is moved only when the pose
    // really changed. A parent that moved and came back causes no teleport.
    if (stamp != b.stamp) {
        b.stamp = stamp;
        const Vector3 p = t->position();
        const Quaternion q = t->rotation();
        if (!SamePose(p, q, b.syncedPos, b.syncedRot)) Teleport(b, p, q);
    }
    if (b.jointDirty) RebuildJoint(b);
}

void PhysicsWorld::Impl::Teleport(BodyState& b, const Vector3& p, const Quaternion& q) {
    const float angle = detail::AngleOf(q);
    b.body->SetTransform(Flat(p), angle);
    b.y = p.y;
    b.syncedPos = p;
    b.syncedRot = q;
    b.syncedAngle = angle;
    // The joint is anchored at the old place and would drag the body back, so it is rebuilt at the
    // new one.
    if (b.joint) b.jointDirty = true;
}

void PhysicsWorld::Impl::RebuildJoint(BodyState& b) {
    b.jointDirty = false;
    if (b.joint) {
        world.DestroyJoint(b.joint);
        b.joint = nullptr;
    }
    // Kinematic bodies aren't moved by forces, so a frozen axis needs no joint there.
    if (b.kinematic) return;
    const bool fx = HasAll(b.constraints, RigidbodyConstraints::FreezePositionX);
    const bool fz = HasAll(b.constraints, RigidbodyConstraints::FreezePositionZ);
    if (!fx && !fz) return;
    const b2Vec2 at = b.body->GetPosition();
    // With both axes frozen, a pin at the body's position holds it in place but still lets it
    // turn. Freezing the turn is done by fixedRotation instead.
    if (fx && fz) {
        b2RevoluteJointDef jd;
        jd.Initialize(ground, b.body, at);
        b.joint = world.CreateJoint(&jd);
    } else {
        // Free along the one axis that is not frozen.
        b2WheelJointDef jd;
        // Box2D's y is the world's z, so freezing x leaves the axis (0, 1). A wheel joint is used
        // because a prismatic one would also lock rotation.
        jd.Initialize(ground, b.body, at, fx ? b2Vec2(0.0f, 1.0f) : b2Vec2(1.0f, 0.0f));
        b.joint = world.CreateJoint(&jd);
    }
}

void PhysicsWorld::Impl::ApplyMass(BodyState& b) {
    b.massDirty = false;
    if (b.body->GetType() != b2_dynamicBody) return;
    bool solid = false;
    // Triggers have density 0, so a body that carries only triggers has no shape to take its mass
    // from and goes through the second branch.
    for (b2Fixture* f = b.body->GetFixtureList(); f; f = f->GetNext()) solid |= !f->IsSensor();
    // Box2D replaces a mass of zero or less with 1, so the floor keeps a very light body light.
    const float m = std::max(b.mass, 1e-6f);
    b2MassData md;
    if (solid) {
        b.body->ResetMassData();  // solid shapes have density 1: this gives the centre and shape
        b.body->GetMassData(&md);
        // Inertia grows in step with mass. A 2 by 3 box has mass 6 at density 1, so a requested
        // mass of 12 doubles its inertia.
        md.I *= m / md.mass;
        md.mass = m;
    } else {
        md.mass = m;
        md.center.SetZero();
        md.I = m / 6.0f;  // a unit box
    }
    b.body->SetMassData(&md);
}

void PhysicsWorld::Impl::DestroyFixture(ColliderState& c) {
    // A static collider has a body of its own, and destroying that takes the fixture along. On a
    // shared body only the fixture goes, and the body's mass must be worked out again.
    if (c.ownBody) {
        world.DestroyBody(c.ownBody);
        c.ownBody = nullptr;
    } else if (c.fixture) {
        c.fixture->GetBody()->DestroyFixture(c.fixture);
        if (c.owner) c.owner->massDirty = true;
    }
    c.fixture = nullptr;
    c.owner = nullptr;
}

void PhysicsWorld::Impl::SyncCollider(ColliderState& c) {
    Collider& col = *c.col;
    Vector3 center, size;
    col.GetLocalBox(center, size);
    Transform* t = col.transform();
    const uint64_t stamp = detail::ChainStamp(t);
    // The epoch is part of the test because a body can come or go on a parent without this
    // collider's own transform moving.
    const bool changed = !c.fixture || stamp != c.stamp || c.epoch != epoch || center != c.center ||
                         size != c.size || col.isTrigger != c.trigger;
    const int layer = col.gameObject()->layer;
    const bool relayered = layer != c.layer;
    c.layer = layer;
    if (!changed) {
        // An unchanged collider has a fixture by definition of the test above, so no null check is
        // needed.
        if (relayered) c.fixture->Refilter();
        return;
    }
    c.stamp = stamp;
    c.epoch = epoch;
    c.center = center;
    c.size = size;

    Rigidbody* rb = col.GetComponentInParent<Rigidbody>();
    // A Rigidbody that isn't registered has no state, so its colliders are treated as static.
    BodyState* owner = rb ? rb->state_ : nullptr;
    const auto corners = detail::BoxCorners(*t, center, size, detail::kMinHalfSize);
    b2Vec2 framePos;
    float frameAngle = 0.0f, frameY = 0.0f;
    if (owner) {
        // Shapes on a body are stored relative to it, so they stay the same while it moves. Height
        // works likewise: a body at y 2 with a box from 1.5 to 3 stores -0.5 to 1.
        framePos = owner->body->GetPosition();
        frameAngle = owner->body->GetAngle();
        frameY = owner->y;
    } else {
        framePos.SetZero();
        // Each of the eight corners adds an eighth, which gives the box's centre.
        for (const Vector3& p : corners) framePos += 0.125f * Flat(p);
    }
    b2PolygonShape shape;
    float yLo = 0.0f, yHi = 0.0f;
    detail::HullOf(corners, framePos, frameAngle, shape, yLo, yHi);
    c.yLo = yLo - frameY;
    c.yHi = yHi - frameY;

    // Rebuilding destroys the contacts and would turn a stay into an exit and an enter, so the
    // fixture is kept whenever owner, trigger flag and shape still match.
    const bool rebuild = !c.fixture || owner != c.owner || col.isTrigger != c.trigger ||
                         !detail::SameShape(shape, c.Shape(), kShapeTolerance);
    c.trigger = col.isTrigger;
    if (!rebuild) {
        // A static body always has angle 0, and its turn is part of the shape. A plain shift
        // therefore just moves the body, while a turn normally alters the shape and rebuilds it.
        if (!owner && !(c.ownBody->GetPosition() == framePos)) c.ownBody->SetTransform(framePos, 0.0f);
        if (relayered) c.fixture->Refilter();
        return;
    }
    DestroyFixture(c);
    b2Body* body = nullptr;
    if (owner) {
        body = owner->body;
        owner->massDirty = true;
    } else {
        b2BodyDef bd;
        bd.type = b2_staticBody;
        bd.position = framePos;
        c.ownBody = world.CreateBody(&bd);
        body = c.ownBody;
    }
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.isSensor = c.trigger;
    // Density 1 gives solid shapes mass in proportion to their area, which ApplyMass then scales
    // to the Rigidbody's mass.
    fd.density = c.trigger ? 0.0f : 1.0f;
    fd.friction = kFriction;
    // This is how the callbacks and queries get from a fixture back to its collider. The state is
    // held by unique_ptr, so its address stays put as the vector grows.
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixture = body->CreateFixture(&fd);
    c.owner = owner;
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::Step(float dt) {
    // Refuses zero, negative and NaN steps, since BeginMoves divides by dt.
    if (!(dt > 0.0f)) return;
    Impl& w = *impl_;
    // Collision and trigger callbacks run while reporting is set, so a Step called from one of
    // them is refused instead of nesting.
    if (w.world.IsLocked() || w.reporting) {
        Debug::LogError("PhysicsWorld::Step called from inside a physics step");
        return;
    }
    w.Sync();
    w.BeginMoves(dt);
    // Records are keyed by contact pointer, and Box2D may reuse that memory for a different
    // contact, so none may outlast its step.
    w.records.clear();
    w.world.Step(dt, kVelocityIterations, kPositionIterations);
    w.EndMoves();
    for (auto& b : w.bodies) w.WriteBack(*b);
    // The bodies' new poses came from the world itself: it agrees with them.
    w.syncedTransformChanges = w.engine.transformChanges();
    w.Report();
}

void PhysicsWorld::Impl::BeginMoves(float dt) {
    for (auto& bp : bodies) {
        BodyState& b = *bp;
        b2Body* body = b.body;
        // WriteBack compares the final pose with this one to tell whether the body moved.
        b.prePos = body->GetPosition();
        b.preAngle = body->GetAngle();
        b.moving = b.moveQueued;
        b.turning = b.turnQueued;
        // A request lasts for one step; holding a moving target means asking again before each
        // one.
        b.moveQueued = b.turnQueued = false;
        b2Vec2 move(0.0f, 0.0f);
        float turn = 0.0f;
        if (b.moving) {
            move = Flat(b.moveTarget) - b.prePos;
            // Height isn't swept by the solver, so it takes its new value at once, before contacts
            // are worked out.
            b.y = b.moveTarget.y;
        }
        if (b.turning) turn = WrapAngle(detail::AngleOf(b.turnTarget) - b.preAngle);
        if (b.kinematic) {
            // Kinematic bodies move only when told.
            body->SetLinearVelocity((1.0f / dt) * move);
            body->SetAngularVelocity(turn / dt);
            continue;
        }
        if (b.moving && move.Length() > kLongestSweep) {
            // prePos stays, so the jump is written back after the step.
            body->SetTransform(Flat(b.moveTarget), body->GetAngle());
            b.moving = false;
            move.SetZero();
            if (b.joint) RebuildJoint(b);
        }
        // The solver damps velocity before moving: ask for a little more so the move lands.
        const float undamp = 1.0f + dt * std::max(0.0f, b.drag);
        const float undampSpin = 1.0f + dt * std::max(0.0f, b.angularDrag);
        if (b.moving) {
            // The move is added to the velocity the body already has, which is stored so that
            // EndMoves can put it back.
            b.keptVelocity = body->GetLinearVelocity();
            body->SetLinearVelocity(undamp * (b.keptVelocity + (1.0f / dt) * move));
        }
        if (b.turning) {
            b.keptSpin = body->GetAngularVelocity();
            body->SetAngularVelocity(undampSpin * (b.keptSpin + turn / dt));
        }
    }
}

void PhysicsWorld::Impl::EndMoves() {
    for (auto& bp : bodies) {
        BodyState& b = *bp;
        b2Body* body = b.body;
        if (b.kinematic) {
            if (b.moving || b.turning) {
                // Land exactly where asked; the velocity of the move stays readable.
                const b2Vec2 p = b.moving ? Flat(b.moveTarget) : body->GetPosition();
                const float a = b.turning ? detail::AngleOf(b.turnTarget) : body->GetAngle();
                body->SetTransform(p, a);
            }
            continue;
        }
        // The added velocity was only for this move. A body that jumped has moving cleared, so it
        // keeps the velocity the solver gave it.
        if (b.moving) body->SetLinearVelocity(b.keptVelocity);
        if (b.turning) body->SetAngularVelocity(b.keptSpin);
    }
}

void PhysicsWorld::Impl::WriteBack(BodyState& b) {
    b2Body* body = b.body;
    const b2Vec2 p = body->GetPosition();
    const float angle = body->GetAngle();
    const bool moved = !(p == b.prePos) || angle != b.preAngle || b.moving || b.turning;
    // A body at rest isn't written, so its Transform doesn't count as changed and queries needn't
    // sync because of it.
    if (!moved) return;
    Transform* t = b.rb->transform();
    Quaternion q = b.syncedRot;
    if (b.kinematic && b.turning) {
        // The requested rotation is used whole, because Box2D's single angle can't hold a tilt.
        q = b.turnTarget;
    } else if (angle != b.syncedAngle) {
        // Only the turn since the last sync is applied, about the up axis and in front of the old
        // rotation, so any tilt is kept.
        q = Quaternion::AngleAxis(detail::YawOfAngle(angle - b.syncedAngle), Vector3::up()) *
            b.syncedRot;
    }
    t->set_position({p.x, b.y, p.y});
    if (!(q.x == b.syncedRot.x && q.y == b.syncedRot.y && q.z == b.syncedRot.z &&
          q.w == b.syncedRot.w)) {
        t->set_rotation(q);
    }
    // The pose is read back because setting it under a parent can round it. SyncBody later
    // compares against these values, and a difference would look like a teleport.
    b.syncedPos = t->position();
    b.syncedRot = t->rotation();
    b.syncedAngle = angle;
    b.stamp = detail::ChainStamp(t);
}

// ---------------------------------------------------------------- reports

std::vector<ColliderState*> PhysicsWorld::Impl::Candidates(const b2AABB& box) {
    struct Query : b2QueryCallback {
        std::vector<ColliderState*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(detail::StateOf(f));
            // Returning true carries on the search. Box2D tests slightly enlarged boxes, so
            // callers get extra candidates and must check the real shapes themselves.
            return true;
        }
    } q;
    world.QueryAABB(&q, box);
    return std::move(q.found);
}

std::map<PairKey, detail::Pair> PhysicsWorld::Impl::FindTriggerPairs() {
    std::map<PairKey, detail::Pair> found;
    // A trigger without a body only reports colliders carried by one. Those are few, so such a
    // trigger checks them directly instead of querying the world, which would mostly answer
    // with the fixed furniture around it.
    struct Carried {
        ColliderState* state;
        detail::Footprint placed;
        b2AABB box;
    };
    std::vector<Carried> carried;
    for (auto& cp : colliders) {
        if (!cp->fixture || !cp->owner) continue;
        Carried c{cp.get(), cp->Placed(), {}};
        c.box = c.placed.Box();
        carried.push_back(c);
    }
    auto consider = [&](ColliderState& t, const detail::Footprint& ft, ColliderState* o,
                        const detail::Footprint& fo) {
        if (Ignores(t.layer, o->layer) || !HeightsOverlap(t, *o)) return;
        // The footprints must overlap by more than the slop, so mere touching fires no trigger,
        // although OverlapBox does count it.
        if (detail::Separation(ft, fo) >= -detail::kTouchSlop) return;
        const PairKey key = KeyOf(t.col, o->col);
        // Two triggers can find each other, once from each side; the shared key keeps one entry.
        if (!found.count(key)) found.emplace(key, PairOf(t.col, o->col));
    };
    for (auto& tp : colliders) {
        ColliderState& t = *tp;
        if (!t.fixture || !t.trigger) continue;
        const detail::Footprint ft = t.Placed();
        const b2AABB box = ft.Box();
        if (!t.owner) {
            for (const Carried& c : carried) {
                // The cheap box test comes first and spares most pairs the separation test.
                if (b2TestOverlap(box, c.box)) consider(t, ft, c.state, c.placed);
            }
            continue;
        }
        for (ColliderState* o : Candidates(box)) {
            if (o == &t) continue;
            if (t.owner == o->owner) continue;  // parts of one body
            consider(t, ft, o, o->Placed());
        }
    }
    return found;
}

Collision PhysicsWorld::Impl::Describe(Collider* self, Collider* other) const {
    Collision c;
    c.collider = other;
    c.gameObject = other->gameObject();
    const ColliderState* os = other->state_;
    // A collider that has just been switched off has no state, so its body is looked up through
    // the component instead.
    c.rigidbody = os && os->owner ? os->owner->rb : other->attachedRigidbody();
    c.transform = c.rigidbody ? c.rigidbody->transform() : other->transform();
    const Rigidbody* mine = self->attachedRigidbody();
    const Vector3 vo = c.rigidbody ? c.rigidbody->velocity() : Vector3::zero();
    const Vector3 vs = mine ? mine->velocity() : Vector3::zero();
    // The velocity of the other side minus that of self, as it is now. For enters and stays Report
    // replaces it with the velocity recorded before the solver ran, if there is one.
    c.relativeVelocity = vo - vs;
    return c;
}

void PhysicsWorld::Impl::Report() {
    // All events are gathered before the first is delivered, so callbacks can switch colliders on
    // and off without disturbing the comparison of old and new pairs.
    reporting = true;
    // Exits first, then enters, then stays; triggers before collisions within each.
    std::vector<detail::Event> exits, enters, stays;
    auto plain = [](EventKind kind, const detail::Pair& p) {
        return detail::Event{kind, p.a, p.b, {}, {}};
    };

    auto nextTriggers = FindTriggerPairs();
    // A pair only in the old set exits, one in both stays, and one only in the new set enters.
    for (auto& [key, p] : triggerPairs) {
        if (!nextTriggers.count(key)) exits.push_back(plain(EventKind::TriggerExit, p));
    }
    std::vector<detail::Event> collisionEnters, collisionStays;
    for (auto& [key, p] : nextTriggers) {
        if (triggerPairs.count(key)) {
            stays.push_back(plain(EventKind::TriggerStay, p));
        } else {
            enters.push_back(plain(EventKind::TriggerEnter, p));
        }
    }
    triggerPairs = std::move(nextTriggers);

    // Collisions: touching, enabled Box2D contacts (Box2D makes them only where one side is
    // dynamic, which is the rule for collision reports).
    std::map<PairKey, detail::Pair> nextCollisions;
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        // Contacts that PreSolve disabled because of height still touch in the plane, and are left
        // out here.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        ColliderState* sa = detail::StateOf(contact->GetFixtureA());
        ColliderState* sb = detail::StateOf(contact->GetFixtureB());
        if (sa->col->GetInstanceID() > sb->col->GetInstanceID()) std::swap(sa, sb);
        Collider* ca = sa->col;
        Collider* cb = sb->col;
        const PairKey key = KeyOf(ca, cb);
        if (nextCollisions.count(key)) continue;
        nextCollisions.emplace(key, PairOf(ca, cb));

        detail::Event e{EventKind::CollisionEnter, Ref<Collider>(ca), Ref<Collider>(cb),
                        Describe(ca, cb), Describe(cb, ca)};
        // Box2D's A may be our b: its normal and impulse then point the other way.
        const float sign = sa == detail::StateOf(contact->GetFixtureA()) ? 1.0f : -1.0f;
        auto rec = records.find(contact);
        if (rec != records.end()) {
            const b2Vec2 j = sign * rec->second.impulse;  // on b
            e.forA.impulse = Lift(-j);
            e.forB.impulse = Lift(j);
            if (rec->second.hasVelocity) {
                const b2Vec2 rel = sign * rec->second.relativeVelocity;  // b's minus a's
                e.forA.relativeVelocity = Lift(rel);
                e.forB.relativeVelocity = Lift(-rel);
            }
        }
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        const b2Vec2 n = sign * wm.normal;  // from a towards b
        // Box2D has no height, so contact points get the middle of the shared range. For 0 to 2
        // and 1 to 5 the shared part is 1 to 2, which gives 1.5.
        const float y = 0.5f * (std::max(sa->WorldYLo(), sb->WorldYLo()) +
                                std::min(sa->WorldYHi(), sb->WorldYHi()));
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
            const Vector3 point = Lift(wm.points[i], y);
            // Each side gets a normal that points towards itself, away from the other collider.
            e.forA.contacts.push_back({point, Lift(-n), ca, cb, wm.separations[i]});
            e.forB.contacts.push_back({point, Lift(n), cb, ca, wm.separations[i]});
        }
        if (collisionPairs.count(key)) {
            e.kind = EventKind::CollisionStay;
            collisionStays.push_back(std::move(e));
        } else {
            collisionEnters.push_back(std::move(e));
        }
    }
    for (auto& [key, p] : collisionPairs) {
        // If either collider has been destroyed there is nothing left to describe, so the pair is
        // dropped without an exit.
        if (nextCollisions.count(key) || !p.a || !p.b) continue;
        exits.push_back({EventKind::CollisionExit, p.a, p.b, Describe(p.a.get(), p.b.get()),
                         Describe(p.b.get(), p.a.get())});
    }
    collisionPairs = std::move(nextCollisions);
    for (auto& e : collisionEnters) enters.push_back(std::move(e));
    for (auto& e : collisionStays) stays.push_back(std::move(e));

    // Contacts that ended because a side went away come before everything else.
    auto gone = std::move(pendingExits);
    // Emptied before delivery, so exits queued by the callbacks below wait for the next report.
    pendingExits.clear();
    for (auto& x : gone) {
        Collider* receiver = x.receiver.get();
        Collider* other = x.gone.get();
        if (!receiver || !other || !receiver->state_) continue;
        if (x.trigger) {
            Deliver(receiver, EventKind::TriggerExit, other, nullptr);
        } else {
            Collision c = Describe(receiver, other);
            Deliver(receiver, EventKind::CollisionExit, other, &c);
        }
    }
    for (auto* list : {&exits, &enters, &stays}) {
        for (auto& e : *list) {
            const bool trigger = e.kind == EventKind::TriggerEnter ||
                                 e.kind == EventKind::TriggerStay ||
                                 e.kind == EventKind::TriggerExit;
            // A side switched off by an earlier report hears nothing more; its exit comes with
            // the next step.
            Collider* a = e.a.get();
            Collider* b = e.b.get();
            if (a && b && a->state_) Deliver(a, e.kind, b, trigger ? nullptr : &e.forA);
            // Read again because the first delivery may have destroyed either collider.
            a = e.a.get();
            b = e.b.get();
            if (a && b && b->state_) Deliver(b, e.kind, a, trigger ? nullptr : &e.forB);
        }
    }
    reporting = false;
}

void PhysicsWorld::Impl::Deliver(Collider* receiver, EventKind kind, Collider* other,
                                 const Collision* collision) {
    GameObject* own = receiver->gameObject();
    const ColliderState* s = receiver->state_;
    GameObject* bodyObject = s && s->owner ? s->owner->rb->gameObject() : nullptr;
    // The collider's own object hears first, then the object with the body. When they are the same
    // object it is told only once.
    for (GameObject* go : {own, bodyObject == own ? nullptr : bodyObject}) {
        if (!go || go->IsDestroyed() || !go->activeInHierarchy()) continue;
        std::vector<Ref<Component>> list;
        list.reserve(go->components().size());
        // A callback may add or destroy components, which would break a loop over the live list.
        // The copied references are checked for null before each call.
        for (const auto& c : go->components()) list.emplace_back(c.get());
        for (auto& r : list) {
            Component* c = r.get();
            if (!c) continue;
            switch (kind) {
                case EventKind::TriggerEnter: c->OnTriggerEnter(other); break;
                case EventKind::TriggerStay: c->OnTriggerStay(other); break;
                case EventKind::TriggerExit: c->OnTriggerExit(other); break;
                // collision is null for the trigger kinds, so only the collision cases may
                // dereference it.
                case EventKind::CollisionEnter: c->OnCollisionEnter(*collision); break;
                case EventKind::CollisionStay: c->OnCollisionStay(*collision); break;
                case EventKind::CollisionExit: c->OnCollisionExit(*collision); break;
            }
        }
    }
}

// ---------------------------------------------------------------- debug

std::string PhysicsWorld::DebugDump() {
    Impl& w = *impl_;
    // Dumping is not passive: pending changes are pushed to Box2D first, so the text shows the
    // synced state.
    w.Sync();
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(3);
    for (auto& b : w.bodies) {
        const b2Vec2 p = b->body->GetPosition();
        const b2Vec2 v = b->body->GetLinearVelocity();
        out << "body '" << b->rb->gameObject()->name << "' "
            << (b->kinematic ? "kinematic" : "dynamic") << " at (" << p.x << ", " << b->y << ", "
            << p.y << ") yaw " << detail::YawOfAngle(b->body->GetAngle()) << " velocity (" << v.x
            << ", 0, " << v.y << ") mass " << b->body->GetMass() << "\n";
    }
    for (auto& c : w.colliders) {
        out << "collider '" << c->col->gameObject()->name << "' layer " << c->layer
            << (c->trigger ? " trigger" : "") << " on "
            << (c->owner ? "'" + c->owner->rb->gameObject()->name + "'" : std::string("static"));
        if (c->fixture) {
            const detail::Footprint f = c->Placed();
            out << " y [" << f.yLo << ", " << f.yHi << "] footprint";
            for (int i = 0; i < f.count; ++i) out << " (" << f.v[i].x << ", " << f.v[i].y << ")";
        }
        out << "\n";
    }
    for (auto* pairs : {&w.triggerPairs, &w.collisionPairs}) {
        for (auto& [key, p] : *pairs) {
            // Pairs stay in the maps until the next report, so a side may already be gone.
            if (!p.a || !p.b) continue;
            out << (pairs == &w.triggerPairs ? "trigger '" : "contact '")
                << p.a->gameObject()->name << "' - '" << p.b->gameObject()->name << "'\n";
        }
    }
    return out.str();
}

}  // namespace engine
