/*
 * Turns a sprite or a plain colour into one draw record and its vertices. Populate works in the
 * local rectangle: it settles colour, aspect and texture coordinates, then appends a nine-slice, a
 * radial fan or a single quad, mapping the points through LocalToLogical. The record is opened
 * before the geometry and closed after it, and its bounds are measured last because they come from
 * the vertices it ended up with. activeBorder supplies the insets for the nine-slice.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/DrawList.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Bringing the anchors together first makes sizeDelta the whole size; with the anchors apart it
// would be added to the span between them. Without a sprite the rectangle stays as it is.
void Image::SetNativeSize() {
    if (!sprite) return;
    if (RectTransform* rt = rectTransform()) {
        rt->set_anchorMax(rt->anchorMin());
        rt->set_sizeDelta({sprite->rect.width, sprite->rect.height});
    }
}

// A negative size means no wish, as in LayoutElement, so a plain colour does not ask for zero.
Vector2 Image::preferredSize() const {
    if (!sprite) return {-1.0f, -1.0f};
    return {sprite->rect.width, sprite->rect.height};
}

SpriteBorder Image::activeBorder() const {
    if (!border.empty()) return border;
    return sprite ? sprite->border : SpriteBorder{};
}

namespace {

// Where the ray from the centre at `angle` (radians, 0 = right, counter-clockwise) leaves the
// rectangle.
Vector2 EdgePoint(const Rect& r, float angle) {
    Vector2 c = r.center();
    float dx = std::cos(angle), dy = std::sin(angle);
    float hw = r.width * 0.5f, hh = r.height * 0.5f;
    // A ray almost parallel to a pair of sides gets a huge distance instead of a division by
    // nearly zero, and the nearer pair wins. In a 200 by 100 rectangle, angle 0 gives tx 100 and
    // ty 1e30, so the point lies 100 right of the centre.
    float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
    float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void Image::Populate(DrawList& out, const UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color c = FinalColor(ctx);
    if (c.a <= 0.0f) return;
    Rect r = rt->rect();
    // An empty rectangle must stop here, since the aspect ratio and uvAt divide by its sides.
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (sprite) {
        u0 = sprite->u0();
        u1 = sprite->u1();
        v0 = sprite->v0();
        v1 = sprite->v1();
        // Shortens the side that is too long and shares out the gap by the pivot. A square sprite
        // in a 200 by 100 rectangle has want 1 and have 2, so w is 100, and a pivot x of 0.5 moves
        // the left edge in by 50.
        if (preserveAspect && sprite->rect.height > 0 && r.height > 0) {
            float want = sprite->rect.width / sprite->rect.height;
            float have = r.width / r.height;
            if (have > want) {
                float w = r.height * want;
                r = Rect(r.x + (r.width - w) * rt->pivot().x, r.y, w, r.height);
            } else {
                float h = r.width / want;
                r = Rect(r.x, r.y + (r.height - h) * rt->pivot().y, r.width, h);
            }
        }
    }
    float amount = Mathf::Clamp01(fillAmount);
    // Leaving before Begin means an empty fill adds no record at all.
    if (type == Type::Filled && amount <= 0.0f) return;
    LocalToLogical map(*rt);
    Color32 vc = Color32::FromColor(c);
    // A local point (x, y) and its texture coordinates.
    auto uvAt = [&](float x, float y) {
        // Fractions of the full rectangle, so a partly filled bar crops the picture instead of
        // squeezing it.
        float fx = (x - r.x) / r.width, fy = (y - r.y) / r.height;
        return Vector2{u0 + (u1 - u0) * fx, v1 + (v0 - v1) * fy};  // v grows downward
    };
    DrawRecord& rec = out.Begin(DrawLayer::UI, DrawKind::Image);
    rec.texture = sprite ? out.TextureIndex(sprite->texture) : -1;
    rec.sprite = sprite;
    rec.color = c;
    rec.sortingOrder = ctx.sortingOrder;
    rec.objectId = gameObject()->GetInstanceID();
    rec.position = transform()->position();
    rec.clipped = ctx.clipped;
    rec.clip = ctx.clip;

    Rect q = r;
    if (type == Type::Filled && fillMethod == FillMethod::Horizontal) {
        // With a width of 200 and an amount of 0.25, w is 50; origin 1 starts the bar 150 in from
        // the left.
        float w = r.width * amount;
        q = fillOrigin == 1 ? Rect(r.xMax() - w, r.y, w, r.height) : Rect(r.x, r.y, w, r.height);
    } else if (type == Type::Filled && fillMethod == FillMethod::Vertical) {
        float h = r.height * amount;
        q = fillOrigin == 1 ? Rect(r.x, r.yMax() - h, r.width, h) : Rect(r.x, r.y, r.width, h);
    }
    const SpriteBorder sb = type == Type::Sliced && sprite ? activeBorder() : SpriteBorder{};
    // A sliced image without insets or a texture ends up as the plain quad, and so does a radial
    // fill that is full.
    if (type == Type::Sliced && sprite && !sb.empty() && sprite->texture) {
        AppendNineSlice(out, map, r, *sprite, sb, pixelsPerUnitMultiplier, fillCenter, vc);
    } else if (type == Type::Filled && fillMethod == FillMethod::Radial360 && amount < 1.0f) {
        // A fan from the centre, sweeping from the origin's side.
        static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
        float start = kStart[std::clamp(fillOrigin, 0, 3)] * Mathf::Deg2Rad;
        float sweep = amount * 2.0f * Mathf::PI * (fillClockwise ? -1.0f : 1.0f);
        std::vector<float> angles{start};
        // Corners passed on the way keep the fan on the rectangle's outline.
        float cornerAngles[4] = {std::atan2(r.height, r.width), std::atan2(r.height, -r.width),
                                 std::atan2(-r.height, -r.width), std::atan2(-r.height, r.width)};
        std::vector<float> inside;
        for (float ca : cornerAngles) {
            // The corner's angle measured along the sweep from the start.
            float d = fillClockwise ? start - ca : ca - start;
            // fmod keeps the sign, so a negative distance gains a full turn. In a square filled
            // clockwise from the bottom to 0.25, the sweep is 90 degrees: the top-right corner
            // comes out at -135, hence 225, and is left out, while the bottom-left one at 45 is
            // kept. The outline angles become -90, -135 and -180.
            d = std::fmod(d, 2.0f * Mathf::PI);
            if (d < 0) d += 2.0f * Mathf::PI;
            if (d > 0.0f && d < std::fabs(sweep)) inside.push_back(d);
        }
        std::sort(inside.begin(), inside.end());
        for (float d : inside) angles.push_back(start + (fillClockwise ? -d : d));
        angles.push_back(start + sweep);
        Vector2 centre = r.center();
        // Indices count from the start of the shared vertex list, so the fan needs its current
        // length.
        int base = static_cast<int>(out.vertices.size());
        Vector2 uvc = uvAt(centre.x, centre.y);
        out.vertices.push_back({map(centre.x, centre.y), vc, uvc});
        for (float a : angles) {
            Vector2 p = EdgePoint(r, a);
            out.vertices.push_back({map(p.x, p.y), vc, uvAt(p.x, p.y)});
        }
        // Outline points follow the centre from base + 1 on; three angles make two triangles, (0,
        // 1, 2) and (0, 2, 3) counted from base.
        for (size_t i = 1; i + 1 < angles.size() + 1; ++i) {
            out.indices.insert(out.indices.end(),
                               {base, base + static_cast<int>(i), base + static_cast<int>(i) + 1});
        }
    } else {
        // Top-left, top-right, bottom-right, bottom-left in the logical frame.
        Vector2 corners[4] = {map(q.xMin(), q.yMax()), map(q.xMax(), q.yMax()),
                              map(q.xMax(), q.yMin()), map(q.xMin(), q.yMin())};
        Vector2 uvTL = uvAt(q.xMin(), q.yMax()), uvBR = uvAt(q.xMax(), q.yMin());
        out.AddQuad(corners, vc, uvTL.x, uvTL.y, uvBR.x, uvBR.y);
    }
    out.End(rec);
    // The box starts inside out so that the first vertex sets all four sides.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = rec.firstVertex; i < rec.firstVertex + rec.vertexCount; ++i) {
        const Vector2& p = out.vertices[i].position;
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    rec.bounds = Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace engine
