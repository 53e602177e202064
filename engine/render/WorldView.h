#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Rect.h"

namespace engine {

// How the camera maps the floor (x to the right, z up the screen) to logical pixels this frame.
struct WorldView {
    float cameraX = 0.0f;
    float cameraZ = 0.0f;
    float pixelsPerUnit = 108.0f;  // logical pixels per world unit
    float width = 1920.0f;         // logical frame size
    float height = 1080.0f;

    Vector2 ToLogical(float x, float z) const {
        return {(x - cameraX) * pixelsPerUnit + width * 0.5f,
                height * 0.5f - (z - cameraZ) * pixelsPerUnit};
    }
    Vector2 ToLogical(const Vector3& p) const { return ToLogical(p.x, p.z); }
    // The floor point under a logical pixel (y is left to the caller).
    Vector2 ToFloor(Vector2 logical) const {
        return {(logical.x - width * 0.5f) / pixelsPerUnit + cameraX,
                (height * 0.5f - logical.y) / pixelsPerUnit + cameraZ};
    }
    bool Visible(const Rect& logicalBounds) const {
        return logicalBounds.xMax() >= 0.0f && logicalBounds.x <= width &&
               logicalBounds.yMax() >= 0.0f && logicalBounds.y <= height;
    }
};

}  // namespace engine
