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

    // transform()->position(), worked out again only when the transform or a parent changed.
    const Vector3& WorldPosition() const;

protected:
    // The world position and two transformed points (the ends of the local x and z axes) as
    // last worked out, for the transform chain's stamp then; most of the floor stands still.
    struct Pose {
        unsigned long long stamp = 0;
        Vector3 position;
        bool axes = false;
        Vector3 xEnd, zEnd;  // TransformPoint({1, 0, 0}) and TransformPoint({0, 0, 1})
    };
    Pose& CurrentPose() const;

private:
    mutable Pose pose_;
    friend class RenderSystem;
    RenderSystem* system_ = nullptr;
    int slot_ = -1;
    unsigned sequence_ = 0;
};

}  // namespace engine
