#pragma once

// Floor-plane geometry shared by the physics world and its queries. World (x, y, z) maps to
// Box2D (x, z); y is height and lives beside Box2D as a range per collider.

#include <box2d/box2d.h>

#include <array>
#include <cstdint>

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine::detail {

// Smallest half-size a shape gets on any axis, so a flat box still has a footprint.
inline constexpr float kMinHalfSize = 0.005f;
// Overlaps shallower than this count as touching, not overlapping.
inline constexpr float kTouchSlop = 1e-5f;

inline b2Vec2 Flat(const Vector3& v) { return {v.x, v.z}; }
inline Vector3 Lift(const b2Vec2& v, float y = 0.0f) { return {v.x, y, v.y}; }

// Turn about +y in degrees: forward (0, 0, 1) goes to (sin, 0, cos).
float YawOf(const Quaternion& q);
// Box2D's angle for a turn about +y, and back.
inline float AngleOfYaw(float yawDeg) { return -yawDeg * (b2_pi / 180.0f); }
inline float YawOfAngle(float angle) { return -angle * (180.0f / b2_pi); }
inline float AngleOf(const Quaternion& q) { return AngleOfYaw(YawOf(q)); }

// A hash of the transform and its parents with their change counters: equal stamps mean the
// world pose has not changed.
uint64_t ChainStamp(const Transform* t);

// The eight world corners of a box given in a transform's local space.
std::array<Vector3, 8> BoxCorners(const Transform& t, const Vector3& center, const Vector3& size,
                                  float minHalf);
std::array<Vector3, 8> BoxCorners(const Vector3& center, const Quaternion& rotation,
                                  const Vector3& halfExtents, float minHalf);

// The footprint of corners as a convex polygon in a frame (position, angle) and their height
// range.
void HullOf(const std::array<Vector3, 8>& corners, const b2Vec2& framePos, float frameAngle,
            b2PolygonShape& out, float& yLo, float& yHi);
bool SameShape(const b2PolygonShape& a, const b2PolygonShape& b, float tolerance);

// A shape placed in the world: a convex polygon with outward normals and a height range.
struct Footprint {
    b2Vec2 v[b2_maxPolygonVertices];
    b2Vec2 n[b2_maxPolygonVertices];
    int count = 0;
    float yLo = 0.0f;
    float yHi = 0.0f;
    b2AABB Box() const;
};
Footprint Place(const b2PolygonShape& s, const b2Transform& xf, float yLo, float yHi);

// The largest gap between the polygons along any edge normal: negative when they overlap.
float Separation(const Footprint& a, const Footprint& b);
// Horizontal distance from a point to the polygon, 0 inside.
float Distance(const Footprint& f, const b2Vec2& p);
// Where a ray (unit direction u) enters the prism within maxDistance. A ray starting inside
// does not enter; a level ray only meets prisms whose height range strictly contains it.
bool RayEnter(const Footprint& f, const Vector3& o, const Vector3& u, float maxDistance,
              float& distance, Vector3& normal);

}  // namespace engine::detail
