/*
 * Lays a sprite's rectangle on the floor around its pivot, maps the corners to the screen and
 * records them as one textured quad. Sprites that are missing, fully transparent or out of view
 * return before a record is begun.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldView.h"

namespace engine {

Vector2 SpriteRenderer::size() const {
    if (!sprite) return {};
    Vector3 s = transform()->lossyScale();
    Vector2 w = sprite->worldSize();
    // The picture's height lies along the floor's z, so it takes the z scale, not y.
    return {w.x * s.x, w.y * s.z};
}

void SpriteRenderer::Draw(const WorldView& view, const Vector3& position, DrawList& out) {
    if (!sprite || color.a <= 0.0f) return;
    const Sprite& s = *sprite;
    Vector2 ws = s.worldSize();
    // Measured from the pivot, which lands on `position`: a width of 2 with pivot 0.5 runs from -1
    // to 1.
    float x0 = -s.pivot.x * ws.x, x1 = x0 + ws.x;
    float z0 = -s.pivot.y * ws.y, z1 = z0 + ws.y;
    // The object's axes on the floor: corners are position + ax * x + az * z.
    const Transform* t = transform();
    Vector3 ax, az;
    // Without a parent or a turn the scale alone gives the axes, which saves the transform work
    // below.
    if (!t->parent() && t->localRotation() == Quaternion::identity()) {
        Vector3 sc = t->localScale();
        ax = {sc.x, 0.0f, 0.0f};
        az = {0.0f, 0.0f, sc.z};
    } else {
        Pose& pose = CurrentPose();
        if (!pose.axes) {
            pose.xEnd = t->TransformPoint({1, 0, 0});
            pose.zEnd = t->TransformPoint({0, 0, 1});
            pose.axes = true;
        }
        // TransformPoint yields points, so taking `position` away leaves the axis directions. The
        // end points are kept in the pose and reused while pose.axes is set.
        ax = pose.xEnd - position;
        az = pose.zEnd - position;
    }
    auto corner = [&](float x, float z) {
        return view.ToLogical(position.x + ax.x * x + az.x * z, position.z + ax.z * x + az.z * z);
    };
    // Top-left, top-right, bottom-right, bottom-left on screen.
    Vector2 c[4] = {corner(x0, z1), corner(x1, z1), corner(x1, z0), corner(x0, z0)};
    // A turned sprite can have any corner outermost, so all four count.
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    float maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    float maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    Rect bounds = Rect::MinMaxRect(minX, minY, maxX, maxY);
    if (!view.Visible(bounds)) return;

    float u0 = s.u0(), u1 = s.u1(), v0 = s.v0(), v1 = s.v1();
    // Only the texture coordinates swap; the quad and its pivot stay put.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    DrawRecord& r = out.Begin(DrawLayer::World, DrawKind::Sprite);
    r.texture = out.TextureIndex(s.texture);
    r.sortingOrder = sortingOrder;
    r.objectId = gameObject()->GetInstanceID();
    r.position = position;
    r.bounds = bounds;
    r.color = color;
    r.sprite = sprite;
    out.AddQuad(c, Color32::FromColor(color), u0, v0, u1, v1);
    out.End(r);
}

}  // namespace engine
