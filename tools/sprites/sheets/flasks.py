"""Flasks drawn by code: a round glass body, a neck, a cork, liquid in the lower part.

flask() returns two layers: the liquid in neutral greys (the game tints it with the
potion's colour) and the glass (outline, empty glass, cork, highlights), which is never
tinted. With filled=False the liquid layer is empty and the glass shows an empty flask.
"""
from pixel.canvas import Canvas, outline_around

# name -> (canvas w, h, body centre x, y, body radius, neck width, neck top, level row)
SIZES = {
    "small": (16, 20, 8.0, 13.0, 6.0, 4, 3, 10),
    "huge": (22, 26, 11.0, 16.0, 8.6, 6, 3, 11),
    "wish_small": (12, 15, 6.0, 9.6, 4.6, 2, 2, 8),
    "wish_huge": (16, 19, 8.0, 12.0, 6.6, 4, 2, 9),
    "icon": (64, 64, 32.0, 38.0, 17.0, 10, 9, 31),
    "icon_big": (16, 16, 8.0, 10.0, 5.4, 4, 3, 9),
}


def flask(P, size, filled=True):
    w, h, cx, cy, r, neck_w, neck_top, level = SIZES[size]
    body = Canvas(w, h)
    body.ellipse(cx, cy, r, r, (255, 255, 255, 255))
    nx0 = int(cx - neck_w / 2)
    neck_bot = int(cy - r) + 2
    shape = body.copy()
    for y in range(neck_top + 1, neck_bot + 1):
        for x in range(nx0, nx0 + neck_w):
            shape.put(x, y, (255, 255, 255, 255))
    t = P["tint"]
    gl = P["glass"]
    fill = Canvas(w, h)
    glass = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            if not shape.opaque(x, y):
                continue
            in_body = body.opaque(x, y)
            if filled and in_body and y >= level:
                # liquid: a bright surface line, shadow towards the lower right
                dx, dy = x + 0.5 - cx, y + 0.5 - cy
                edge = (dx * dx + dy * dy) ** 0.5 > r - 1.3
                if y == level:
                    c = t[0]
                elif edge and (dx > 0 or dy > 0):
                    c = t[3]
                elif dx + dy > r * 0.55:
                    c = t[2]
                else:
                    c = t[1]
                fill.put(x, y, c)
            else:
                glass.put(x, y, gl[0][:3] + (150,))
    # glass rim at the neck and the shine
    lip_y = neck_top + 1
    for x in range(nx0 - 1, nx0 + neck_w + 1):
        glass.put(x, lip_y, gl[2])
    wh = P["white"][0]
    if r > 10:
        # big flasks: a curved streak of light along the upper left of the glass
        import math
        for k in range(14):
            a = math.radians(200 + k * 4.5)
            for rr in (r - 2.6, r - 3.4):
                glass.put(int(cx + math.cos(a) * rr), int(cy + math.sin(a) * rr), wh)
        glass.put(int(cx - r * 0.2), int(cy - r * 0.72), wh)
        glass.put(int(cx + r * 0.6), int(cy + r * 0.45), wh)
        glass.put(int(cx + r * 0.55), int(cy + r * 0.55), wh)
    else:
        hx = int(cx - r * 0.55)
        hy = int(cy - r * 0.45)
        for dx, dy in [(0, 0), (0, 1), (1, -1), (0, 2)]:
            glass.put(hx + dx, hy + dy, wh)
        if r > 5:
            glass.put(hx + 2, hy - 1, wh)
            glass.put(hx, hy + 3, gl[0])
        glass.put(int(cx + r * 0.55), int(cy + r * 0.5), wh)
    # cork
    ck = P["wood"]
    cw = neck_w + (0 if neck_w <= 2 else 0)
    for y in range(neck_top - 2, neck_top + 1):
        for x in range(nx0, nx0 + cw):
            glass.put(x, y, ck[1] if y > neck_top - 2 else ck[0])
    glass.put(nx0 + cw - 1, neck_top, ck[2])
    glass.put(nx0 + cw - 1, neck_top - 1, ck[2])
    if size == "huge":
        # a gold band marks the big flask
        for x in range(nx0, nx0 + neck_w):
            glass.put(x, neck_bot - 1, P["gold"][1])
        glass.put(nx0 + neck_w - 1, neck_bot - 1, P["gold"][2])
    outline_around(glass, [glass, fill], P["outline"][0])
    return fill, glass
