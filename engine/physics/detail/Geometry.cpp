/*
 * Reduces 3D boxes to convex polygons on the floor plane with a height range, and measures against
 * them. Corners from BoxCorners go through HullOf into a polygon in a body's frame, and Place puts
 * that polygon into the world as a Footprint. Separation, Distance and RayEnter then work on
 * footprints, relying on outward unit normals that match the vertices by index. Only RayEnter
 * takes the height range into account.
 */
#include "engine/physics/detail/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Mathf.h"

namespace engine::detail {

float YawOf(const Quaternion& q) {
    Vector3 f = q * Vector3::forward();
    // The flattened forward axis gives the yaw: (1, 0, 0) reads as 90 degrees. When it is nearly
    // vertical its x and z are too small to give a reliable angle.
    if (f.x * f.x + f.z * f.z > 1e-8f) return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
    Vector3 r = q * Vector3::right();  // looking straight up or down: read the right axis
    return std::atan2(-r.z, r.x) * Mathf::Rad2Deg;
}

// Mixes the address and version of the Transform and each ancestor, so a change to a parent or a
// new parent alters the stamp too. Null gives the starting value.
uint64_t ChainStamp(const Transform* t) {
    uint64_t h = 1469598103934665603ull;
    for (; t; t = t->parent()) {
        h = (h ^ static_cast<uint64_t>(reinterpret_cast<uintptr_t>(t))) * 1099511628211ull;
        h = (h ^ static_cast<uint64_t>(t->version())) * 1099511628211ull;
    }
    return h;
}

std::array<Vector3, 8> BoxCorners(const Vector3& c, const Quaternion& q, const Vector3& half,
                                  float minHalf) {
    // Mirrored scales can make half extents negative, and a flat box has a zero one; the minimum
    // gives each axis some thickness.
    const Vector3 h{std::max(std::fabs(half.x), minHalf), std::max(std::fabs(half.y), minHalf),
                    std::max(std::fabs(half.z), minHalf)};
    std::array<Vector3, 8> out;
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks the sign of one axis: i = 5 gives +x, -y, +z.
        Vector3 local{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        out[static_cast<size_t>(i)] = c + q * local;
    }
    return out;
}

std::array<Vector3, 8> BoxCorners(const Transform& t, const Vector3& center, const Vector3& size,
                                  float minHalf) {
    const Vector3 s = t.lossyScale();
    const Quaternion q = t.rotation();
    // The center is scaled before it is rotated, because the scale acts along the box's own axes.
    const Vector3 c = t.position() + q * Vector3::Scale(s, center);
    return BoxCorners(c, q, Vector3::Scale(s, size) * 0.5f, minHalf);
}

void HullOf(const std::array<Vector3, 8>& corners, const b2Vec2& framePos, float frameAngle,
            b2PolygonShape& out, float& yLo, float& yHi) {
    const b2Rot rot(frameAngle);
    b2Vec2 pts[8];
    yLo = std::numeric_limits<float>::max();
    yHi = std::numeric_limits<float>::lowest();
    for (size_t i = 0; i < 8; ++i) {
        // Undoes the frame's position and angle for the floor coordinates only; heights stay in
        // world units.
        pts[i] = b2MulT(rot, Flat(corners[i]) - framePos);
        yLo = std::min(yLo, corners[i].y);
        yHi = std::max(yHi, corners[i].y);
    }
    // Box2D builds the convex hull and merges close points, so an upright box's eight corners end
    // as four vertices.
    out.Set(pts, 8);
}

// Compares vertices by index, so the same polygon listed from another starting vertex counts as
// different. The tolerance applies to each coordinate, not to the distance.
bool SameShape(const b2PolygonShape& a, const b2PolygonShape& b, float tolerance) {
    if (a.m_count != b.m_count) return false;
    for (int i = 0; i < a.m_count; ++i) {
        if (std::fabs(a.m_vertices[i].x - b.m_vertices[i].x) > tolerance ||
            std::fabs(a.m_vertices[i].y - b.m_vertices[i].y) > tolerance) {
            return false;
        }
    }
    return true;
}

b2AABB Footprint::Box() const {
    b2AABB box;
    // Reads the first vertex unconditionally, so the footprint must not be empty.
    box.lowerBound = box.upperBound = v[0];
    for (int i = 1; i < count; ++i) {
        box.lowerBound = b2Min(box.lowerBound, v[i]);
        box.upperBound = b2Max(box.upperBound, v[i]);
    }
    return box;
}

Footprint Place(const b2PolygonShape& s, const b2Transform& xf, float yLo, float yHi) {
    Footprint f;
    f.count = s.m_count;
    for (int i = 0; i < s.m_count; ++i) {
        f.v[i] = b2Mul(xf, s.m_vertices[i]);
        // Normals are directions: they are rotated but not moved.
        f.n[i] = b2Mul(xf.q, s.m_normals[i]);
    }
    f.yLo = yLo;
    f.yHi = yHi;
    return f;
}

namespace {
// The gap from a's edges to b: the largest, over a's edges, of b's nearest vertex distance.
float EdgeSeparation(const Footprint& a, const Footprint& b) {
    float best = std::numeric_limits<float>::lowest();
    for (int i = 0; i < a.count; ++i) {
        float nearest = std::numeric_limits<float>::max();
        for (int j = 0; j < b.count; ++j) {
            nearest = std::min(nearest, b2Dot(a.n[i], b.v[j] - a.v[i]));
        }
        best = std::max(best, nearest);
    }
    return best;
}
}  // namespace

// Both orders are needed because the separating edge may belong to either polygon. Negative means
// overlap. Between corners the result can fall short of the true distance: corners 3 and 4 apart
// along the axes of two aligned squares give 4, not 5.
float Separation(const Footprint& a, const Footprint& b) {
    return std::max(EdgeSeparation(a, b), EdgeSeparation(b, a));
}

float Distance(const Footprint& f, const b2Vec2& p) {
    bool inside = true;
    for (int i = 0; i < f.count && inside; ++i) inside = b2Dot(f.n[i], p - f.v[i]) <= 0.0f;
    if (inside) return 0.0f;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < f.count; ++i) {
        const b2Vec2 a = f.v[i];
        const b2Vec2 e = f.v[(i + 1) % f.count] - a;
        const float len2 = b2Dot(e, e);
        // Clamping keeps the nearest point on the edge: from (0, 0) to (4, 0), the point (7, -4)
        // gives 1.75, cut to 1, and a distance of 5. An edge of no length uses its start.
        const float t = len2 > 0.0f ? std::clamp(b2Dot(p - a, e) / len2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, b2Distance(p, a + t * e));
    }
    return best;
}

// Clips the ray against walls, floor and ceiling, keeping the latest entry and the earliest exit.
// The outputs are written only on a hit.
bool RayEnter(const Footprint& f, const Vector3& o, const Vector3& u, float maxDistance,
              float& distance, Vector3& normal) {
    float tIn = -std::numeric_limits<float>::infinity();
    float tOut = std::numeric_limits<float>::infinity();
    Vector3 nIn;
    // Not normalized again, so t counts along the full 3D ray: with u = (0.6, 0.8, 0), a wall 3
    // away in x is met at t = 5.
    const b2Vec2 o2 = Flat(o), u2 = Flat(u);
    // Each side wall is the half-plane n . (p - v) <= 0.
    for (int i = 0; i < f.count; ++i) {
        const float num = b2Dot(f.n[i], f.v[i] - o2);
        const float den = b2Dot(f.n[i], u2);
        if (std::fabs(den) < 1e-9f) {
            if (num < 0.0f) return false;  // running alongside, outside this wall
            continue;
        }
        const float t = num / den;
        // Heading against the outward normal means entering through this wall; otherwise the ray
        // is leaving.
        if (den < 0.0f) {
            if (t > tIn) {
                tIn = t;
                nIn = Lift(f.n[i]);
            }
        } else {
            tOut = std::min(tOut, t);
        }
    }
    // Floor and ceiling.
    if (std::fabs(u.y) < 1e-9f) {
        if (!(o.y > f.yLo && o.y < f.yHi)) return false;
    } else {
        const float t1 = (f.yLo - o.y) / u.y;
        const float t2 = (f.yHi - o.y) / u.y;
        const float enter = std::min(t1, t2), exit = std::max(t1, t2);
        if (enter > tIn) {
            tIn = enter;
            // A rising ray comes in through the bottom, so the normal points down.
            nIn = u.y > 0.0f ? Vector3::down() : Vector3::up();
        }
        tOut = std::min(tOut, exit);
    }
    // A ray that starts inside has a negative entry and reports no hit; an entry exactly at
    // maxDistance still counts.
    if (tIn < 0.0f || tIn > tOut || tIn > maxDistance) return false;
    distance = tIn;
    normal = nIn;
    return true;
}

}  // namespace engine::detail
