#pragma once

#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

// A box-shaped collider: `center` and `size` in the object's own space. Changes to either are
// picked up by the next physics step; queries see them then, or at once after any transform
// moved or after Physics::SyncTransforms().
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one();

    void GetLocalBox(Vector3& c, Vector3& s) const override {
        c = center;
        s = size;
    }
};

}  // namespace engine
