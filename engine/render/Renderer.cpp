/*
 * Joins a renderer to the current render system while it is enabled and caches its world position
 * between changes of its transform chain.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Renderer::Pose& Renderer::CurrentPose() const {
    const Transform* t = transform();
    const unsigned long long stamp = t->chainStamp();
    if (stamp != pose_.stamp) {
        pose_.stamp = stamp;
        pose_.position = t->position();
        // The cached axis ends belong to the old transform, so they are marked stale along with
        // it.
        pose_.axes = false;
    }
    return pose_;
}

const Vector3& Renderer::WorldPosition() const {
    return CurrentPose().position;
}

// Unregister clears system_, so this does nothing after an OnDisable.
Renderer::~Renderer() {
    if (system_) system_->Unregister(this);
}

void Renderer::OnEnable() { RenderSystem::Current().Register(this); }

void Renderer::OnDisable() {
    if (system_) system_->Unregister(this);
}

}  // namespace engine
