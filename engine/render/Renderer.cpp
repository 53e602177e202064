#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"

namespace engine {

Renderer::~Renderer() {
    if (system_) system_->Unregister(this);
}

void Renderer::OnEnable() { RenderSystem::Current().Register(this); }

void Renderer::OnDisable() {
    if (system_) system_->Unregister(this);
}

}  // namespace engine
