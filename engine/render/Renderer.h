#pragma once

#include "engine/core/Component.h"

namespace engine {

class DrawList;
class RenderSystem;
struct WorldView;

// Something drawn into the world: sprites and particle effects. Drawn by sorting order (higher
// over lower), then by position: what stands further up the screen (higher z) first.
class Renderer : public Behaviour {
public:
    int sortingOrder = 0;

    ~Renderer() override;
    // Subclasses that need these too call them first.
    void OnEnable() override;
    void OnDisable() override;

    // Appends this frame's triangles and draw record; `position` is the object's world position.
    virtual void Draw(const WorldView& view, const Vector3& position, DrawList& out) = 0;

private:
    friend class RenderSystem;
    RenderSystem* system_ = nullptr;
    int slot_ = -1;
    unsigned sequence_ = 0;
};

}  // namespace engine
