"""items.png: everything a player carries, and the waste broken items leave.

Tinted items come as pairs: NAME_fill (neutral greys, tinted by the game with the item's
colour) drawn first, then NAME_glass or NAME_outline (never tinted) on top.
"""
from pixel.atlas import Sheet
from pixel.canvas import Canvas, mix, outline_around, shade
from . import flasks

# watering can levels 0..3 (the shop's watering-can upgrade): material ramps
CAN_LEVELS = ["iron", "brick", "teal", "gold"]


def build(P):
    sheet = Sheet("items", width=512)
    for size in ("small", "huge"):
        _, glass = flasks.flask(P, size, filled=False)
        sheet.add("flask_%s_empty" % size, glass)
    for size in ("small", "huge"):
        fill, glass = flasks.flask(P, size, filled=True)
        sheet.add("potion_%s_fill" % size, fill)
        sheet.add("potion_%s_glass" % size, glass)
    sheet.add("bucket_empty", bucket(P, False))
    sheet.add("bucket_full", bucket(P, True))
    for lv, mat in enumerate(CAN_LEVELS):
        sheet.add("watering_can_lv%d_empty" % lv, watering_can(P, lv, False))
        sheet.add("watering_can_lv%d_full" % lv, watering_can(P, lv, True))
    for name, fn in (("herb", herb), ("dust", dust), ("candy", candy)):
        fill, line = fn(P)
        sheet.add("%s_fill" % name, fill)
        sheet.add("%s_outline" % name, line)
    sheet.add("coal", coal(P))
    sheet.add("waste_glass", waste_glass(P))
    for name, fn in (("fluid", waste_fluid), ("dust", waste_dust), ("fruit", waste_fruit)):
        fill, line = fn(P)
        sheet.add("waste_%s_fill" % name, fill)
        sheet.add("waste_%s_outline" % name, line)
    return sheet


def _split_outline(P, fill, line):
    outline_around(line, [fill, line], P["outline"][0])
    return fill, line


# ---- water carriers ---------------------------------------------------------------------
def bucket(P, full):
    c = Canvas(20, 22)
    wd = P["wood"]
    mt = P["iron"]
    top, bot = 8, 19
    for y in range(top, bot + 1):
        t = (y - top) / (bot - top)
        half = 7 - t * 1.6
        x0, x1 = int(round(10 - half)), int(round(10 + half)) - 1
        for x in range(x0, x1 + 1):
            stave = (x - x0) % 3
            col = wd[1] if stave != 2 else wd[2]
            if x == x0 or x == x0 + 1:
                col = wd[2]
            if x == x1:
                col = wd[3]
            if x == x1 - 2 or x == x1 - 3:
                col = wd[0] if stave != 2 else wd[1]
            c.put(x, y, col)
    for by in (11, 17):
        t = (by - top) / (bot - top)
        half = 7 - t * 1.6
        for x in range(int(round(10 - half)), int(round(10 + half))):
            c.put(x, by, mt[1] if x < 14 else mt[2])
        c.put(int(round(10 + half)) - 3, by, mt[0])
    # the opening: an ellipse seen from above
    c.ellipse(10, 8, 7, 2.6, wd[2])
    c.ellipse(10, 8.4, 5.6, 1.8, (P["water"][1] if full else wd[3]))
    if full:
        c.put(7, 8, P["water"][0])
        c.put(8, 8, P["water"][0])
        c.put(12, 9, P["water"][2])
    for x in range(4, 16):
        c.put(x, 6 if 6 <= x <= 13 else 7, c.get(x, 6 if 6 <= x <= 13 else 7))
    c.outline(P["outline"][0], blend_with=0.8)
    # handle
    h = Canvas(20, 22)
    for x, y in [(3, 7), (3, 6), (3, 5), (4, 4), (4, 3), (5, 2), (6, 2), (7, 1), (8, 1), (9, 1),
                 (10, 1), (11, 1), (12, 1), (13, 2), (14, 2), (15, 3), (15, 4), (16, 5), (16, 6),
                 (16, 7)]:
        h.put(x, y, mt[1] if y > 2 else mt[0])
    h.outline(P["outline"][0], only_on=c)
    out = Canvas(20, 22)
    out.blit(h, 0, 0)
    out.blit(c, 0, 0)
    return out


def watering_can(P, level, full):
    """A round-bellied can with a long spout and a sprinkler rose; the material shows the
    level (0 old tin, 1 copper, 2 painted teal, 3 gold with a gem)."""
    mat = P[CAN_LEVELS[level]]
    w, h = 26, 22
    body = Canvas(w, h)
    # belly: a squashed ball on a flat base
    body.ellipse(10.5, 13.5, 7, 6.5, mat[1])
    body.rect(5, 15, 12, 5, mat[1])
    shade(body, mat[1], mat, light=(1, -1), depth=2)
    # a band round the belly
    for x in range(3, 18):
        if body.opaque(x, 12):
            body.put(x, 12, mat[2] if x < 14 else mat[1])
    # the filler neck on top
    body.rect(7, 5, 6, 3, mat[1])
    body.rect(7, 5, 6, 1, mat[0])
    body.ellipse(10, 5, 3.2, 1.2, mat[3])
    if full:
        body.ellipse(10, 5.1, 2.2, 0.8, P["water"][1])
        body.put(9, 5, P["water"][0])
    # spout from the lower front up to the right, thinning
    for i_ in range(9):
        x = 16 + i_
        y = 16 - i_
        body.put(x, y, mat[1])
        body.put(x, y + 1, mat[2])
        if i_ < 4:
            body.put(x, y + 2, mat[2])
    # the rose
    body.rect(22, 5, 3, 4, mat[0])
    body.put(23, 4, mat[0])
    body.put(24, 6, mat[2])
    body.put(24, 7, mat[2])
    if level == 3:
        body.put(10, 15, P["red"][0])
        body.put(11, 15, P["red"][1])
        body.put(10, 16, P["red"][1])
        body.put(11, 16, P["red"][2])
    elif level == 2:
        for x in range(6, 15, 2):
            body.put(x, 17, P["white"][0])
    elif level == 1:
        body.put(13, 10, mat[0])
        body.put(14, 11, mat[0])
    else:  # an old dented tin with rust spots
        body.put(6, 16, P["brick"][2])
        body.put(7, 16, P["brick"][1])
        body.put(13, 18, P["brick"][2])
    body.outline(P["outline"][0], blend_with=0.8)
    # the handle arching over the back
    hd = Canvas(w, h)
    for x, y in [(4, 11), (3, 10), (2, 9), (2, 8), (2, 7), (3, 6), (3, 5), (4, 4), (5, 3), (6, 3),
                 (7, 3), (8, 3), (9, 4)]:
        hd.put(x, y, mat[1] if y < 6 else mat[2])
    hd.outline(P["outline"][0], only_on=body)
    out = Canvas(w, h)
    out.blit(hd, 0, 0)
    out.blit(body, 0, 0)
    if full:
        wt = P["water"]
        for x, y in ((25, 10), (24, 12), (25, 14)):
            out.put(x, y, wt[1])
        out.put(25, 11, wt[0])
    return out


# ---- herbs, dust, coal, candy -----------------------------------------------------------------
def herb(P):
    """A round herb fruit (tinted) with a green leafy top (not tinted)."""
    t = P["tint"]
    fill = Canvas(18, 20)
    fill.ellipse(9, 12.5, 6.5, 6, t[1])
    for y in range(20):
        for x in range(18):
            if not fill.opaque(x, y):
                continue
            dx, dy = x + 0.5 - 9, y + 0.5 - 12.5
            if (dx - 2) ** 2 + (dy + 2) ** 2 < 5:
                fill.put(x, y, t[0])
            elif dx * dx / 42 + dy * dy / 36 > 0.62 and (dx < -1 or dy > 1):
                fill.put(x, y, t[3])
            elif dx * dx / 42 + dy * dy / 36 > 0.4 and (dx < 0 or dy > 2):
                fill.put(x, y, t[2])
    # a crease down the middle, like a fruit
    for y in (9, 10):
        fill.put(9, y, t[2])
    line = Canvas(18, 20)
    g = P["green"]
    line.grid("""
        .......a.....
        ......aGc....
        ..aGc.aGc.aG.
        ..GGGcGGcGGc.
        ...cGGGGGGc..
        ....cGGGGc...
        """, {"a": g[0], "G": g[1], "c": g[2]}, 2, 1)
    line.put(12, 11, P["white"][0])
    line.put(11, 10, P["white"][0])
    return _split_outline(P, fill, line)


def dust(P):
    """A little heap of ground powder (tinted) with sparkles."""
    t = P["tint"]
    fill = Canvas(20, 14)
    # a mound: wider at the base, rounded on top
    for y in range(3, 13):
        half = {3: 2, 4: 4, 5: 5, 6: 6, 7: 7, 8: 8, 9: 8, 10: 9, 11: 9, 12: 8}[y]
        for x in range(10 - half, 10 + half):
            fill.put(x, y, t[1])
    for y in range(14):
        for x in range(20):
            if not fill.opaque(x, y):
                continue
            if not fill.opaque(x, y - 1) or not fill.opaque(x - 1, y - 1):
                fill.put(x, y, t[0])
            elif y >= 11 or (x > 12 and y > 6):
                fill.put(x, y, t[2])
    for x, y in [(6, 9), (13, 8), (9, 11), (15, 11), (4, 11)]:
        fill.put(x, y, t[3])
    line = Canvas(20, 14)
    wh = P["white"][0]
    for x, y in [(8, 4), (7, 6), (12, 6)]:
        line.put(x, y, wh)
    fill2, line = _split_outline(P, fill, line)
    # loose grains around the heap
    for x, y in [(1, 12), (18, 11)]:
        fill2.put(x, y, t[2])
    return fill2, line


def coal(P):
    c = Canvas(20, 16)
    k = P["coal"]
    c.ellipse(7.5, 9.5, 5.5, 4.5, k[1])
    c.ellipse(13.5, 10.5, 4.5, 3.8, k[2])
    c.ellipse(10.5, 6.5, 4, 3.5, k[1])
    shade(c, k[1], k, light=(1, -1), depth=1)
    for x, y in [(9, 4), (10, 4), (5, 7), (14, 8)]:
        c.put(x, y, mix(k[0], P["sky"][0], 0.35))
    c.outline(P["outline"][0])
    return c


def candy(P):
    """A wrapped sweet: round middle and twisted ends (tinted), outline and shine on top."""
    t = P["tint"]
    fill = Canvas(22, 14)
    fill.ellipse(11, 7, 5, 4.6, t[1])
    fill.polygon([(6, 7), (1, 2.5), (2.5, 7), (1, 11.5)], t[2])
    fill.polygon([(16, 7), (21, 2.5), (19.5, 7), (21, 11.5)], t[2])
    for x, y in [(9, 4), (10, 4), (8, 5), (12, 9), (13, 8)]:
        pass
    for y in range(14):
        for x in range(22):
            if fill.get(x, y) == t[1]:
                dx, dy = x + 0.5 - 11, y + 0.5 - 7
                if dx + dy > 3.5:
                    fill.put(x, y, t[3])
                elif dx + dy > 1.8:
                    fill.put(x, y, t[2])
    # stripes on the wrapper ends
    for x, y in [(3, 5), (3, 8), (18, 5), (18, 8)]:
        fill.put(x, y, t[0])
    line = Canvas(22, 14)
    wh = P["white"][0]
    for x, y in [(9, 4), (10, 4), (8, 5), (8, 6)]:
        line.put(x, y, wh)
    line.put(6, 7, P["outline"][0])
    line.put(16, 7, P["outline"][0])
    return _split_outline(P, fill, line)


# ---- waste ----------------------------------------------------------------------------------------
def waste_glass(P):
    c = Canvas(22, 16)
    gl = P["glass"]
    shards = [[(3, 9), (7, 6), (8, 11)], [(10, 4), (14, 3), (12, 8)], [(13, 11), (19, 10), (15, 14)],
              [(6, 13), (9, 12), (8, 15)], [(16, 6), (19, 5), (18, 8)]]
    for pts in shards:
        c.polygon(pts, gl[1])
    shade(c, gl[1], gl, light=(1, -1), depth=1)
    c.outline(P["outline"][0], blend_with=0.7)
    for x, y in [(7, 8), (12, 5), (16, 11)]:
        c.put(x, y, P["white"][0])
    return c


def waste_fluid(P):
    t = P["tint"]
    fill = Canvas(26, 18)
    fill.ellipse(13, 9.5, 9, 5.2, t[1])
    for cx, cy, r in [(5, 6, 2.2), (21, 13, 2.4), (20, 4.5, 1.6), (4, 14, 1.4), (10, 15, 2)]:
        fill.ellipse(cx, cy, r, r * 0.8, t[1])
    for y in range(18):
        for x in range(26):
            if fill.opaque(x, y) and not fill.opaque(x, y + 1):
                fill.put(x, y, t[3])
            elif fill.opaque(x, y) and not fill.opaque(x, y + 2):
                fill.put(x, y, t[2])
    line = Canvas(26, 18)
    wh = P["white"][0]
    for x, y in [(9, 7), (10, 7), (11, 6), (20, 4)]:
        line.put(x, y, wh[:3] + (220,))
    outline_around(line, [fill, line], P["outline"][0][:3] + (200,))
    return fill, line


def waste_dust(P):
    t = P["tint"]
    fill = Canvas(24, 16)
    fill.ellipse(12, 8.5, 8, 4.6, t[2])
    fill.ellipse(11, 8, 5.5, 3, t[1])
    for x, y in [(2, 6), (3, 11), (21, 5), (22, 11), (5, 3), (18, 14), (12, 14), (15, 2)]:
        fill.put(x, y, t[1])
        fill.put(x + 1, y, t[2])
    for x, y in [(9, 7), (13, 9), (10, 10)]:
        fill.put(x, y, t[0])
    line = Canvas(24, 16)
    outline_around(line, [fill], P["outline"][0][:3] + (150,))
    return fill, line


def waste_fruit(P):
    t = P["tint"]
    fill = Canvas(24, 18)
    fill.ellipse(12, 10, 7.5, 5, t[1])
    fill.polygon([(4, 10), (1, 7), (6, 8)], t[1])
    fill.polygon([(19, 8), (23, 6), (20, 11)], t[1])
    fill.polygon([(10, 14), (12, 17), (14, 14)], t[1])
    for y in range(18):
        for x in range(24):
            if fill.opaque(x, y) and not fill.opaque(x, y + 1):
                fill.put(x, y, t[3])
            elif fill.get(x, y) == t[1] and (x + y) % 7 == 0:
                fill.put(x, y, t[2])
    fill.ellipse(12, 9.5, 3, 1.6, t[0])
    line = Canvas(24, 18)
    g = P["green"]
    line.grid("""
        .aG..
        aGGc.
        .cGGc
        """, {"a": g[0], "G": g[1], "c": g[2]}, 14, 2)
    for x, y in [(8, 9), (15, 11), (11, 12)]:
        line.put(x, y, P["cream"][1])
    return _split_outline(P, fill, line)
