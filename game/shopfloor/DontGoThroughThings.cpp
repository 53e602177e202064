/*
 * Catches a body that moved too far in one physics step by casting a ray from its last position to
 * its present one. Awake measures the shapes and sets the starting point; FixedUpdate casts the
 * ray, reports triggers, pulls the body back from a solid hit and remembers the position for the
 * next step. Update just fits the optional debug box.
 */
#include "game/shopfloor/DontGoThroughThings.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/platform/Log.h"

using namespace engine;

Collider* DontGoThroughThings::MasterShape() const {
    return Shapes.empty() ? nullptr : Shapes.front().get();
}

Bounds DontGoThroughThings::GetCombinedBoundsForShapes(const std::vector<Ref<Collider>>& shapes) {
    // Without a first shape the result is the default box, even if later entries exist.
    if (shapes.empty() || !shapes.front()) return Bounds();
    Bounds b = shapes.front()->bounds();
    for (size_t i = 1; i < shapes.size(); ++i) {
        if (shapes[i]) b.Encapsulate(shapes[i]->bounds());
    }
    return b;
}

Vector3 DontGoThroughThings::CurrentPosition() const {
    return myBody ? myBody->position() : transform()->position();
}

// The ray starts inside the body, so its own shapes can turn up among the hits.
bool DontGoThroughThings::IsOwnShape(const Collider* c) const {
    if (!c) return false;
    if (myBody && c->attachedRigidbody() == myBody.get()) return true;
    return std::any_of(Shapes.begin(), Shapes.end(),
                       [c](const Ref<Collider>& s) { return s.get() == c; });
}

void DontGoThroughThings::Awake() {
    myBody = GetComponent<Rigidbody>();
    if (Shapes.empty()) Shapes = {GetComponent<Collider>()};
    if (!Shapes.front()) {
        Tarnwick::Platform::Log::Error(this, "No collider found!");
        // An empty list switches off FixedUpdate and Update, which both test for it.
        Shapes.clear();
        return;
    }
    previousPosition = CurrentPosition();
    const Vector3 e = GetCombinedBoundsForShapes(Shapes).extents;
    // Measured once, so later size changes aren't noticed. Half-sizes 0.5, 0.25 and 1 give 0.25,
    // and with a skin of 0.1 a partial extent of 0.225.
    minimumExtent = std::min({e.x, e.y, e.z});
    sqrMinimumExtent = minimumExtent * minimumExtent;
    partialExtent = minimumExtent * (1.0f - skinWidth);
}

void DontGoThroughThings::FixedUpdate() {
    if (Shapes.empty()) return;
    const Vector3 d = CurrentPosition() - previousPosition;
    const float sqr = Vector3::Dot(d, d);
    // Comparing squares avoids a root in slow steps, and passing the test means the length is
    // above 0 for the division.
    if (sqr > sqrMinimumExtent) {
        const float length = std::sqrt(sqr);
        const Vector3 dir = d / length;
        for (const RaycastHit& hit : Physics::RaycastAll(previousPosition, dir, length, layerMask,
                                                         QueryTriggerInteraction::Collide)) {
            if (IsOwnShape(hit.collider)) continue;
            if (hit.collider->isTrigger) {
                // A trigger area never stops the body; it may be told that the body went in.
                if (SendTriggerMessage && MasterShape()) {
                    for (const auto& c : hit.collider->gameObject()->components()) {
                        c->OnTriggerEnter(MasterShape());
                    }
                }
                continue;
            }
            // Moving along +x with a hit at x = 5 and a partial extent of 0.225, the body lands at
            // x = 4.775.
            if (myBody) myBody->set_position(hit.point - dir * partialExtent);
            break;
        }
    }
    // Read again after a possible pull-back, so the next ray starts where the body really is.
    previousPosition = CurrentPosition();
}

void DontGoThroughThings::Update() {
    if (!DebugCube || Shapes.empty()) return;
    const Bounds b = GetCombinedBoundsForShapes(Shapes);
    DebugCube->transform()->set_position(b.center);
    DebugCube->transform()->set_localScale(b.size());
}
