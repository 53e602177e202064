/*
 * Registers enabled cameras with the render system and converts points between world, window and
 * viewport. Each conversion builds a fresh WorldView from the transform and orthographicSize, so
 * changes to either count at once. Display then handles the step between logical and window
 * pixels.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Camera* Camera::main() {
    RenderSystem* rs = RenderSystem::TryCurrent();
    if (!rs) return nullptr;
    for (Camera* c : rs->cameras()) {
        if (c->enabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

void Camera::OnEnable() { RenderSystem::Current().Register(this); }
void Camera::OnDisable() {
    // Uses TryCurrent, unlike OnEnable, because the render system may already be gone when a
    // camera is disabled.
    if (RenderSystem* rs = RenderSystem::TryCurrent()) rs->Unregister(this);
}

float Camera::pixelsPerUnit() const {
    // A size of 5 shows 10 units over 1080 pixels, giving 108 per unit. The lower bound prevents
    // division by zero or a negative scale.
    return static_cast<float>(Display::kLogicalHeight) / (2.0f * std::max(0.001f, orthographicSize));
}

WorldView Camera::view() const {
    Vector3 p = transform()->position();
    WorldView v;
    v.cameraX = p.x;
    v.cameraZ = p.z;
    v.pixelsPerUnit = pixelsPerUnit();
    v.width = static_cast<float>(Display::kLogicalWidth);
    v.height = static_cast<float>(Display::kLogicalHeight);
    return v;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector2 s = Display::LogicalToScreen(view().ToLogical(world));
    return {s.x, s.y, transform()->position().y - world.y};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Vector2 floor = view().ToFloor(Display::ScreenToLogical({screen.x, screen.y}));
    // The floor mapping's y is world z. Height comes from screen.z, so the result of
    // WorldToScreenPoint converts back to the same point.
    return {floor.x, transform()->position().y - screen.z, floor.y};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    WorldView v = view();
    Vector2 l = v.ToLogical(world);
    return {l.x / v.width, 1.0f - l.y / v.height, transform()->position().y - world.y};
}

}  // namespace engine
