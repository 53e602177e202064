/*
 * Forwards static calls to the physics world of the current engine, which is looked up afresh on
 * each call, so no state is kept here. The four Raycast forms end in RaycastClosest, which asks
 * the world for the nearest hit alone, while both RaycastAll forms ask for the whole sorted list.
 * The layer matrix and the trigger setting live in that world, so they change along with the
 * current engine.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return RaycastClosest(origin, direction, maxDistance, layerMask, triggers).has_value();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                      float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    auto hit = RaycastClosest(origin, direction, maxDistance, layerMask, triggers);
    // A miss overwrites hitInfo with a default RaycastHit, so nothing from an earlier call
    // survives in it. Read it only when the result is true.
    hitInfo = hit.value_or(RaycastHit{});
    return hit.has_value();
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hitInfo, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::RaycastClosest(const Vector3& origin, const Vector3& direction,
                                                  float maxDistance, int layerMask,
                                                  QueryTriggerInteraction triggers) {
    // The final true makes the world cut its sorted list to one entry, so front() is the nearest
    // hit.
    auto hits = PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, layerMask,
                                                   triggers, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, layerMask, triggers,
                                              false);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().OverlapSphere(center, radius, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().OverlapBox(center, halfExtents, orientation, layerMask,
                                              triggers);
}

bool Physics::CheckSphere(const Vector3& center, float radius, int layerMask,
                          QueryTriggerInteraction triggers) {
    // Builds the full overlap list just to see whether it is empty, so it costs as much as
    // OverlapSphere.
    return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // A layer outside 0 to 31 is logged by the world and changes nothing.
    PhysicsWorld::Current().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Current().GetIgnoreLayerCollision(layer1, layer2);
}

bool Physics::queriesHitTriggers() { return PhysicsWorld::Current().queriesHitTriggers; }

void Physics::set_queriesHitTriggers(bool value) {
    // The flag is read at the start of each query, so a new value counts from the next query and
    // needs no sync.
    PhysicsWorld::Current().queriesHitTriggers = value;
}

void Physics::SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

}  // namespace engine
