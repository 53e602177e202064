#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Engine;
class Collider;
class Rigidbody;

// The physics of one engine: the floor-plane simulation behind every Rigidbody and Collider,
// the layer names and collision matrix, and the queries behind Physics. Created on first use;
// it steps once per fixed step (after every FixedUpdate) and then sends the contact reports.
class PhysicsWorld {
public:
    // The engine's world, created (and joined to the frame) on first use.
    static PhysicsWorld& Of(Engine& engine);
    static PhysicsWorld& Current();

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One step of `dt` seconds and its reports. The engine calls this; tests may too.
    void Step(float dt);
    // Brings bodies and shapes up to date with the Transforms.
    void SyncTransforms();

    // Layer collision matrix.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    bool queriesHitTriggers = true;

    // Layer names.
    int NameToLayer(std::string_view name) const;
    std::string LayerToName(int layer) const;
    bool SetLayerName(int layer, std::string name);

    // Queries (see Physics).
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                       float maxDistance, int layerMask,
                                       QueryTriggerInteraction triggers, bool nearestOnly);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask,
                                         QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& orientation, int layerMask,
                                      QueryTriggerInteraction triggers);

    int bodyCount() const;
    int colliderCount() const;
    // One line per body and collider: names, kinds, poses, footprints, height ranges, and the
    // pairs in contact.
    std::string DebugDump();

    struct Impl;

private:
    friend class Collider;
    friend class Rigidbody;
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void ColliderDestroyed(Collider* c);
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
