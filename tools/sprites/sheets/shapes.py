"""Solid shapes seen from above at a slant (the shop's 3/4 view), for stations, props and
the floor. The light comes from the upper right, as on the characters."""
from pixel.canvas import Canvas, hash2, mix


def ground_shadow(c, cx, cy, rx, ry, P, alpha=70):
    c.ellipse(cx, cy, rx, ry, P["shadow"][0][:3] + (alpha,))


def box(c, x, y, w, top_d, front_h, top, front, edge=None, grain=None, seed=0):
    """A box: a top face w x top_d at (x, y) and a front face w x front_h below it.
    top and front are ramps (light..dark); the right column of the front is lit,
    the left column shadowed, the bottom row darkest."""
    for yy in range(top_d):
        for xx in range(w):
            col = top[1]
            if yy == 0:
                col = top[0]
            elif xx == 0:
                col = top[2]
            if grain == "planks" and xx % 6 == 5:
                col = top[2]
            elif grain == "noise" and hash2(x + xx, y + yy, seed) < 0.12:
                col = top[2]
            c.put(x + xx, y + yy, col)
    for yy in range(front_h):
        for xx in range(w):
            col = front[1]
            if xx >= w - 2:
                col = front[0]
            if xx <= 1:
                col = front[2]
            if yy == front_h - 1:
                col = front[3] if len(front) > 3 else front[2]
            if grain == "planks" and yy % 5 == 4 and 1 < xx < w - 1:
                col = front[2]
            elif grain == "noise" and hash2(x + xx, y + top_d + yy, seed + 1) < 0.1:
                col = front[2]
            c.put(x + xx, y + top_d + yy, col)
    if edge is not None:
        for xx in range(w):
            c.put(x + xx, y + top_d, edge)


def cylinder(c, cx, top_y, rx, ry, h, side, top=None):
    """An upright cylinder: an elliptic top (rx, ry) centred at (cx, top_y) and a body of
    height h. side is a ramp; the right side is lit."""
    top = top or side
    for yy in range(int(top_y), int(top_y + h) + 1):
        for xx in range(int(cx - rx) - 1, int(cx + rx) + 2):
            dx = (xx + 0.5 - cx) / rx
            if abs(dx) > 1:
                continue
            bottom = top_y + h + ry * (1 - dx * dx) ** 0.5
            if yy + 0.5 > bottom:
                continue
            if dx > 0.45:
                col = side[0]
            elif dx < -0.55:
                col = side[2]
            else:
                col = side[1]
            c.put(xx, yy, col)
    # the round bottom edge
    for xx in range(int(cx - rx) - 1, int(cx + rx) + 2):
        dx = (xx + 0.5 - cx) / rx
        if abs(dx) <= 1:
            yy = int(top_y + h + ry * (1 - dx * dx) ** 0.5 - 0.5)
            for k in range(int(top_y + h), yy + 1):
                c.put(xx, k, c.get(xx, k))
            c.put(xx, yy, side[3] if len(side) > 3 else side[2])
    c.ellipse(cx, top_y, rx, ry, top[1])
    c.ellipse(cx + 0.6, top_y - 0.3, rx - 1.2, max(0.8, ry - 0.9), top[0])


def bricks(c, x, y, w, h, ramp, mortar, seed=0, bw=6, bh=3):
    """A brick or stone wall texture in a rectangle."""
    for yy in range(h):
        row = yy // (bh + 1)
        off = (row % 2) * (bw // 2)
        for xx in range(w):
            if yy % (bh + 1) == bh:
                col = mortar
            elif (xx + off) % (bw + 1) == bw:
                col = mortar
            else:
                n = hash2((xx + off) // (bw + 1), row, seed)
                col = ramp[1] if n < 0.55 else (ramp[0] if n < 0.8 else ramp[2])
                if yy % (bh + 1) == 0 and (xx + off) % (bw + 1) < bw - 1:
                    col = mix(col, ramp[0], 0.5)
            c.put(x + xx, y + yy, col)


def outline_all(c, P, strength=0.75):
    c.outline(P["outline"][0], blend_with=strength)
    return c


def layer(w, h):
    return Canvas(w, h)


BAYER4 = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))


def soft_glow(c, cx, cy, rx, ry, inner, outer, peak=150):
    """A light's halo: warm `inner` colour at the centre fading to `outer` and to nothing at
    the rim, in three alpha steps joined by an ordered dither (no flat disc, no blur)."""
    for y in range(c.h):
        for x in range(c.w):
            d = (((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2) ** 0.5
            if d >= 1.0:
                continue
            t = (1.0 - d) * 3.0 + BAYER4[y % 4][x % 4] / 16.0 - 0.5
            step = max(0, min(3, int(t + 0.5)))
            if step == 0:
                continue
            col = mix(outer, inner, (step - 1) / 2.0)
            c.blend(x, y, col[:3] + (int(peak * step / 3),))
