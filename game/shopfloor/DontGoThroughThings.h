#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

// Keeps a fast body from passing through thin walls between two physics steps: when the body
// has moved farther than its smallest half-size since the last step, a ray along the way it
// took finds the first solid shape it crossed and the body is put back just in front of it;
// trigger areas crossed on the way are told that the body entered them when SendTriggerMessage
// is set. The body's own shapes are never taken for walls.
class DontGoThroughThings : public engine::Behaviour {
public:
    bool SendTriggerMessage = false;
    engine::LayerMask layerMask = engine::Physics::AllLayers;
    // Fraction of the smallest half-size left as a gap in front of a hit.
    float skinWidth = 0.1f;
    // The body's shapes; the object's own shape when empty.
    std::vector<engine::Ref<engine::Collider>> Shapes;
    // Optional box that shows the combined bounds.
    engine::Ref<engine::GameObject> DebugCube;

    engine::Collider* MasterShape() const;
    // The bounds of the first shape grown to hold every other one; the zero box for none.
    static engine::Bounds GetCombinedBoundsForShapes(
        const std::vector<engine::Ref<engine::Collider>>& shapes);

    float MinimumExtent() const { return minimumExtent; }

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    float minimumExtent = 0.0f;
    float partialExtent = 0.0f;
    float sqrMinimumExtent = 0.0f;
    engine::Vector3 previousPosition;
    engine::Ref<engine::Rigidbody> myBody;

    engine::Vector3 CurrentPosition() const;
    bool IsOwnShape(const engine::Collider* c) const;
};
