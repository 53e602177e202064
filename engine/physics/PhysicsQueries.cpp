// The world's ray and overlap queries.
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

using detail::ColliderState;
using detail::Flat;

namespace {

// The trigger flag and the layer are read from the components, so a change to either counts at
// once even when nothing moved since the last sync.
bool Wanted(const ColliderState& c, int layerMask, bool triggers) {
    // A collider loses its fixture when its body is removed, and has none before its first sync.
    // Without one there is no shape to test.
    if (!c.fixture) return false;
    if (c.col->isTrigger && !triggers) return false;
    const int layer = c.col->gameObject()->layer;
    // The range check comes first because shifting by a negative count or by 32 is undefined. With
    // mask 4, layer 2 gives 4 >> 2 = 1 and passes, while layer 3 gives 0 and is refused.
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u);
}

bool HitsTriggers(QueryTriggerInteraction q, bool global) {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && global);
}

b2AABB Around(const b2Vec2& lo, const b2Vec2& hi, float margin) {
    b2AABB box;
    box.lowerBound = lo - b2Vec2(margin, margin);
    box.upperBound = hi + b2Vec2(margin, margin);
    return box;
}

std::vector<Collider*> InOrder(std::vector<ColliderState*>& found) {
    // Box2D returns candidates in the order of its tree, which shifts as things move. Sorting by
    // seq makes results repeatable.
    std::sort(found.begin(), found.end(),
              [](const ColliderState* a, const ColliderState* b) { return a->seq < b->seq; });
    std::vector<Collider*> out;
    out.reserve(found.size());
    for (ColliderState* c : found) out.push_back(c->col);
    return out;
}

}  // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, int layerMask,
                                                 QueryTriggerInteraction q, bool nearestOnly) {
    Impl& w = *impl_;
    w.SyncIfMoved();
    std::vector<RaycastHit> hits;
    const Vector3 u = direction.normalized();
    // The negated comparison also turns away a NaN distance. A direction that normalizes to zero
    // gives no hits.
    if (u == Vector3::zero() || !(maxDistance >= 0.0f)) return hits;
    const bool triggers = HitsTriggers(q, queriesHitTriggers);

    std::vector<ColliderState*> candidates;
    // A bounded ray asks the world only for colliders near its flat path. An infinite one can't:
    // infinity times a zero direction part is NaN, so every collider is tested instead.
    if (std::isfinite(maxDistance) && maxDistance < 1e6f) {
        const b2Vec2 a = Flat(origin), b = Flat(origin + u * maxDistance);
        candidates = w.Candidates(Around(b2Min(a, b), b2Max(a, b), 0.01f));
    } else {
        for (auto& c : w.colliders) candidates.push_back(c.get());
    }
    std::vector<std::pair<ColliderState*, RaycastHit>> found;
    for (ColliderState* c : candidates) {
        if (!Wanted(*c, layerMask, triggers)) continue;
        float d = 0.0f;
        Vector3 n;
        if (!detail::RayEnter(c->Placed(), origin, u, maxDistance, d, n)) continue;
        RaycastHit h;
        h.collider = c->col;
        h.point = origin + u * d;
        h.normal = n;
        h.distance = d;
        // A hit on a collider carried by a body reports the body's transform, otherwise the
        // collider's own.
        h.rigidbody = c->owner ? c->owner->rb : nullptr;
        h.transform = h.rigidbody ? h.rigidbody->transform() : c->col->transform();
        found.emplace_back(c, h);
    }
    std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) {
        if (x.second.distance != y.second.distance) return x.second.distance < y.second.distance;
        // Equal distances fall back to registration order, so the nearest hit doesn't depend on
        // candidate order.
        return x.first->seq < y.first->seq;
    });
    if (nearestOnly && found.size() > 1) found.resize(1);
    for (auto& [c, h] : found) hits.push_back(h);
    return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius,
                                                   int layerMask, QueryTriggerInteraction q) {
    Impl& w = *impl_;
    w.SyncIfMoved();
    // Refuses negative and NaN radii; zero stays valid and tests a point.
    if (!(radius >= 0.0f)) return {};
    const bool triggers = HitsTriggers(q, queriesHitTriggers);
    const b2Vec2 c2 = Flat(center);
    std::vector<ColliderState*> found;
    for (ColliderState* c : w.Candidates(Around(c2, c2, radius + 0.01f))) {
        if (!Wanted(*c, layerMask, triggers)) continue;
        const detail::Footprint f = c->Placed();
        const float dh = detail::Distance(f, c2);
        // The vertical gap is 0 while the centre lies within the height range. For a range of 0 to
        // 2 and a centre at 5 it is 3; with a flat distance of 4 that makes 9 + 16 = 25, so a
        // radius of 5 just touches.
        const float dv = std::max({0.0f, f.yLo - center.y, center.y - f.yHi});
        if (dh * dh + dv * dv <= radius * radius) found.push_back(c);
    }
    return InOrder(found);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation, int layerMask,
                                                QueryTriggerInteraction q) {
    Impl& w = *impl_;
    w.SyncIfMoved();
    const bool triggers = HitsTriggers(q, queriesHitTriggers);
    const auto corners = detail::BoxCorners(center, orientation, halfExtents, detail::kMinHalfSize);
    b2PolygonShape shape;
    float yLo = 0.0f, yHi = 0.0f;
    // The hull is built in a frame at the origin with no turn, so its points are already world
    // points and the identity transform places it.
    detail::HullOf(corners, b2Vec2(0.0f, 0.0f), 0.0f, shape, yLo, yHi);
    b2Transform identity;
    identity.SetIdentity();
    const detail::Footprint box = detail::Place(shape, identity, yLo, yHi);
    const b2AABB aabb = box.Box();
    std::vector<ColliderState*> found;
    for (ColliderState* c : w.Candidates(Around(aabb.lowerBound, aabb.upperBound, 0.01f))) {
        if (!Wanted(*c, layerMask, triggers)) continue;
        const detail::Footprint f = c->Placed();
        // Strict comparisons keep boxes whose heights merely touch.
        if (f.yLo > yHi || yLo > f.yHi) continue;
        if (detail::Separation(box, f) <= detail::kTouchSlop) found.push_back(c);
    }
    return InOrder(found);
}

}  // namespace engine
