/*
 * Cuts the rectangle and the sprite with four lines each way and appends a quad for each of the
 * nine cells that has an area. Positions use the scaled, possibly shrunken insets, while texture
 * coordinates use the insets in sprite pixels, so a corner shows its whole picture at any size.
 */
#include "engine/ui/NineSlice.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

void AppendNineSlice(DrawList& out, const LocalToLogical& map, const Rect& r, const Sprite& sprite,
                     const SpriteBorder& sb, float scale, bool fillCenter, Color32 vc) {
    const float k = scale > 0.0f ? scale : 1.0f;
    float l = sb.left * k, rr = sb.right * k, t = sb.top * k, b = sb.bottom * k;
    // Insets of 10 and 10 at scale 2 need 40; in a width of 30 the factor is 0.75 and each becomes
    // 15. Each axis shrinks on its own.
    if (l + rr > r.width && l + rr > 0.0f) {
        float f = r.width / (l + rr);
        l *= f;
        rr *= f;
    }
    if (t + b > r.height && t + b > 0.0f) {
        float f = r.height / (t + b);
        t *= f;
        b *= f;
    }
    const float tw = sprite.texture ? static_cast<float>(sprite.texture->width()) : 1.0f;
    const float th = sprite.texture ? static_cast<float>(sprite.texture->height()) : 1.0f;
    const float u0 = sprite.u0(), u1 = sprite.u1(), v0 = sprite.v0(), v1 = sprite.v1();
    const float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rr, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b, r.yMax() - t, r.yMax()};  // bottom up
    const float us[4] = {u0, u0 + sb.left / tw, u1 - sb.right / tw, u1};
    const float vs[4] = {v1, v1 - sb.bottom / th, v0 + sb.top / th, v0};  // v grows down
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            // Drops cells with no area, such as the middle column once the insets fill the width.
            if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) continue;
            Vector2 corners[4] = {map(xs[i], ys[j + 1]), map(xs[i + 1], ys[j + 1]),
                                  map(xs[i + 1], ys[j]), map(xs[i], ys[j])};
            out.AddQuad(corners, vc, us[i], vs[j + 1], us[i + 1], vs[j]);
        }
    }
}

}  // namespace engine
