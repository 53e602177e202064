"""floor.png: the shop's floor tiles, walls, counter, door, windows and props.

Tiles (floor_*, wall_*) are 32 x 32 and tile seamlessly; a wall is a row of wall_top over
a row of wall_face (or a window, shelf or door face). Counter pieces and props stand on
a cell like stations: the bottom 32 x 32 pixels are the cell, the pivot its centre.
"""
import math

from pixel.atlas import Sheet
from pixel.canvas import Canvas, mix, hash2, shade
from .shapes import box, cylinder, bricks, ground_shadow, soft_glow


def cell_pivot(c):
    return (0.5, round((c.h - 16) / c.h, 4))


def build(P):
    sheet = Sheet("floor", width=512)
    for v in range(WOOD_VARIANTS):
        sheet.add("floor_wood%d" % (v + 1), wood_floor(P, v))
    for v in range(2):
        sheet.add("floor_tile%d" % (v + 1), tile_floor(P, v))
    for v in range(2):
        sheet.add("floor_stone%d" % (v + 1), stone_floor(P, v))
    sheet.add("floor_street", street(P))
    for v in range(1, STREET_VARIANTS):
        sheet.add("floor_street%d" % (v + 1), street(P, v))
    sheet.add("floor_grass", grass(P))
    sheet.add("floor_doormat", doormat(P))
    sheet.add("wall_top", wall_top(P))
    for v in range(1, WALL_TOP_VARIANTS):
        sheet.add("wall_top%d" % (v + 1), wall_top(P, v))
    sheet.add("wall_face", wall_face(P, None))
    sheet.add("wall_face_shelf", wall_face(P, "shelf"))
    sheet.add("wall_face_herbs", wall_face(P, "herbs"))
    sheet.add("wall_face_clock", wall_face(P, "clock"))
    sheet.add("wall_window", wall_face(P, "window"))
    sheet.add("wall_window_night", wall_face(P, "window_night"))
    for state in ("closed", "open"):
        c = door(P, state == "open")
        sheet.add("wall_door_%s" % state, c, cell_pivot(c))
    for part in ("left", "mid", "right"):
        c = counter(P, part)
        sheet.add("counter_%s" % part, c, cell_pivot(c))
    c = counter(P, "vertical")
    sheet.add("counter_vertical", c, cell_pivot(c))
    for name, fn in PROPS:
        c = fn(P)
        sheet.add("prop_%s" % name, c, cell_pivot(c))
    return sheet


# ---- floors ---------------------------------------------------------------------------------------
WOOD_VARIANTS = 6
STREET_VARIANTS = 4
WALL_TOP_VARIANTS = 4


def wood_floor(P, variant):
    """Warm floorboards, four planks per tile; kept calm (low contrast, soft seams) so what
    stands on them reads. The variants move the plank ends and the grain, so a floor of
    mixed variants shows no 32-pixel repeat."""
    c = Canvas(32, 32)
    ok, wd, st = P["oak"], P["wood"], P["stone"]
    base = mix(mix(ok[1], wd[1], 0.5), st[1], 0.22)
    grain = mix(base, wd[2], 0.16)
    light = mix(base, ok[0], 0.22)
    gap = mix(base, wd[3], 0.38)
    for y in range(32):
        plank = y // 8
        row = y % 8
        seam = int(hash2(plank, variant, 71) * 30) + 1
        tone = (hash2(plank, variant, 72) - 0.5) * 0.12
        plank_base = mix(base, ok[0] if tone > 0 else wd[2], abs(tone))
        for x in range(32):
            n = hash2(x // 5, y, variant * 10 + plank)
            col = plank_base if n < 0.8 else grain
            if row == 0:
                col = mix(plank_base, light, 0.6)
            elif row == 7:
                col = gap
            if x == seam and row != 7:
                col = gap
            c.put(x, y, col)
    if variant in (1, 4):  # a knot
        kx, ky = (21, 12) if variant == 1 else (8, 27)
        c.ellipse(kx, ky, 2, 1.2, grain)
        c.put(kx, ky, mix(base, wd[3], 0.3))
    if variant == 2:  # a pair of nails and a lighter worn patch
        for x in range(4, 14):
            c.put(x, 19, light)
        c.put(3, 25, gap)
        c.put(3, 28, gap)
    if variant == 5:  # nails at a plank end
        c.put(27, 2, gap)
        c.put(27, 5, gap)
    return c


def tile_floor(P, variant):
    c = Canvas(32, 32)
    a = P["cream"] if variant == 0 else P["stone"]
    b = [mix(P["brick"][k], P["cream"][k], 0.3) for k in range(4)]
    for y in range(32):
        for x in range(32):
            cell = ((x // 16) + (y // 16)) % 2
            r = a if cell == 0 else b
            col = r[1]
            if x % 16 == 15 or y % 16 == 15:
                col = mix(r[2], P["outline"][0], 0.2)
            elif x % 16 == 0 or y % 16 == 0:
                col = r[0]
            elif hash2(x, y, variant + 20) < 0.06:
                col = r[2]
            c.put(x, y, col)
    return c


def stone_floor(P, variant):
    """Big flagstones in soft warm grey."""
    c = Canvas(32, 32)
    st = P["stone"]
    # stones as a fixed irregular pattern
    cuts_h = [(0, 12, 11), (12, 32, 14)] if variant == 0 else [(0, 20, 9), (20, 32, 17)]
    for y in range(32):
        for x in range(32):
            n = hash2(x // 2, y // 2, variant + 30)
            col = st[1] if n < 0.6 else (st[0] if n < 0.8 else mix(st[1], st[2], 0.5))
            c.put(x, y, col)
    for x0, x1, yy in cuts_h:
        for x in range(x0, x1):
            c.put(x, yy, st[3])
            c.put(x, yy + 1, st[0])
    for x in range(32):
        c.put(x, 31, st[3])
    xs = [(18, 0, 11), (6, 12, 31)] if variant == 0 else [(10, 0, 9), (25, 10, 31)]
    for xx, y0, y1 in xs:
        for y in range(y0, y1 + 1):
            c.put(xx, y, st[3])
            c.put(xx + 1, y, st[0])
    for y in range(32):
        c.put(31, y, st[3])
    return c


def street(P, variant=0):
    """Cobbles outside the shop door: rounded stones of mixed size and tone in soft slate,
    laid in staggered rows; each variant shifts the rows and re-rolls the stones."""
    c = Canvas(32, 32)
    sl = P["slate"]
    joint = mix(sl[2], sl[1], 0.25)
    c.rect(0, 0, 32, 32, joint)
    for j in range(4):
        x = int(hash2(j, variant, 80) * 8)
        end = x + 32  # the row wraps round, so the tile repeats without a break
        k = 0
        while x < end:
            w = 6 + int(hash2(j, k + variant * 7, 81) * 4)
            if end - x - w < 6:
                w = end - x
            tone = hash2(j, k + variant * 7, 82)
            body = sl[1] if tone < 0.6 else mix(sl[1], sl[0], 0.2) if tone < 0.85 \
                else mix(sl[1], sl[2], 0.2)
            y0 = j * 8
            for y in range(y0 + 1, y0 + 7):
                for xx in range(x + 1, x + w - 1):
                    corner = (xx in (x + 1, x + w - 2)) and (y in (y0 + 1, y0 + 6))
                    if corner:
                        continue
                    col = body
                    if y == y0 + 1:
                        col = mix(body, sl[0], 0.3)
                    elif y == y0 + 6:
                        col = mix(body, sl[2], 0.3)
                    c.put(xx % 32, y, col)
            x += w
            k += 1
    return c


def grass(P):
    c = Canvas(32, 32)
    g = P["grass"]
    for y in range(32):
        for x in range(32):
            n = hash2(x // 2, y, 50)
            c.put(x, y, g[1] if n < 0.85 else mix(g[1], g[2], 0.6))
    for k in range(10):
        x = int(hash2(k, 1, 51) * 30)
        y = int(hash2(k, 2, 51) * 29) + 2
        c.put(x, y, g[0])
        c.put(x + 1, y - 1, g[0])
        c.put(x, y + 1, g[2])
    for x, y, col in ((7, 9, "yellow"), (23, 20, "pink"), (15, 27, "white")):
        c.put(x, y, P[col][0])
    return c


def doormat(P):
    c = wood_floor(P, 0)
    m = P["red"]
    c.rect(3, 6, 26, 20, m[2])
    c.rect(4, 7, 24, 18, m[1])
    for y in range(8, 24, 2):
        for x in range(5, 27):
            if (x + y) % 4 == 0:
                c.put(x, y, m[2])
    c.rect(4, 7, 24, 1, m[0])
    return c


# ---- walls ----------------------------------------------------------------------------------------------
def wall_top(P, variant=0):
    """The top of a wall seen from above: dark timber beams, two rows of 16 pixels a tile.
    Variant 0 is the plain one (its joints at 0 and 16); the others move each row's joint, shade
    a beam lighter or darker and add a knot, nails or a crack, so a long wall of mixed variants
    shows no 32-pixel repeat. The row lines stay where they are, so every variant fits every
    other."""
    c = Canvas(32, 32)
    wd = P["wood_dark"]
    for y in range(32):
        row = y // 16
        joint = row * 16 if variant == 0 else int(hash2(row, variant, 61) * 32)
        # The beam left and right of the joint: one of them may be a shade off.
        tone = hash2(row, variant, 62) if variant else 0.5
        for x in range(32):
            n = hash2(x // 4, y, 60 + variant * 7)
            col = wd[2] if n < 0.7 else wd[1]
            after = (x - joint) % 32 < 16 if variant else False
            if variant and after and tone < 0.3:
                col = mix(col, wd[3], 0.3)
            elif variant and after and tone > 0.75:
                col = mix(col, wd[1], 0.35)
            if y % 16 == 15:
                col = wd[3]
            if x == joint and y % 16 != 15:
                col = wd[3]
            c.put(x, y, col)
    if variant == 1:  # a knot in the lower beam
        c.ellipse(22, 23, 2, 1.2, wd[3])
        c.put(22, 23, wd[1])
    if variant == 2:  # nails either side of the upper joint
        j = int(hash2(0, variant, 61) * 32)
        for x in ((j - 2) % 32, (j + 2) % 32):
            c.put(x, 4, wd[0])
            c.put(x, 10, wd[0])
    if variant == 3:  # a crack along the grain
        for x in range(6, 15):
            c.put(x, 20 + (x // 4) % 2, wd[3])
    return c


def wall_face(P, feature):
    """The inner face of the back wall: plaster above a wooden wainscot."""
    c = Canvas(32, 32)
    pl = P["plaster"]
    wd = P["wood"]
    for y in range(32):
        for x in range(32):
            n = hash2(x // 2, y // 2, 70)
            col = pl[1] if n < 0.8 else pl[2]
            if y == 0:
                col = P["wood_dark"][1]
            elif y == 1:
                col = pl[3]
            c.put(x, y, col)
    # wainscot
    for y in range(20, 32):
        for x in range(32):
            col = wd[1]
            if x % 8 == 0:
                col = wd[2]
            elif x % 8 == 1:
                col = wd[0]
            if y == 20:
                col = wd[0]
            elif y == 21:
                col = wd[2]
            elif y >= 30:
                col = P["wood_dark"][2] if y == 31 else wd[3]
            c.put(x, y, col)
    if feature == "shelf":
        for x in range(2, 30):
            c.put(x, 15, wd[0])
            c.put(x, 16, wd[2])
        c.put(4, 17, wd[3])
        c.put(27, 17, wd[3])
        for i, (col, x) in enumerate((("red", 4), ("sky", 10), ("lime", 16), ("purple", 23))):
            h = 5 + (i % 2) * 2
            c.rect(x, 15 - h, 4, h, P[col][1])
            c.rect(x + 1, 15 - h - 2, 2, 2, P["glass"][1])
            c.put(x + 2, 15 - h + 1, P["white"][0])
            c.rect(x, 15 - h, 4, 1, P[col][0])
            c.put(x, 14, P[col][2])
            c.put(x + 3, 14, P[col][2])
    elif feature == "herbs":
        for x in range(3, 30):
            c.put(x, 5, P["cream"][2])
        for i, x in enumerate((6, 13, 20, 26)):
            col = P["green"] if i % 2 == 0 else P["lime"]
            for y in range(6, 14 - (i % 2) * 2):
                for dx in (-1, 0, 1):
                    if hash2(x + dx, y, i) < 0.75:
                        c.put(x + dx, y, col[1] if dx < 1 else col[0])
            c.put(x, 14 - (i % 2) * 2, col[2])
            c.put(x, 5, P["brown"][2])
            c.put(x, 6, P["red"][1] if i == 1 else col[2])
    elif feature == "clock":
        c.ellipse(16, 10, 6.5, 6.5, wd[2])
        c.ellipse(16, 10, 5, 5, P["paper"][0])
        for x, y in ((16, 6), (16, 7), (16, 8), (16, 9), (17, 10), (18, 10)):
            c.put(x, y, P["outline"][0])
        c.put(16, 10, P["red"][1])
        for x, y in ((16, 5), (21, 10), (16, 14), (11, 10)):
            c.put(x, y, P["wood"][2])
    elif feature in ("window", "window_night"):
        night = feature == "window_night"
        sky = P["night"] if night else [P["sky"][0], P["sky"][1], P["sky"][1]]
        c.rect(6, 3, 20, 16, wd[2])
        for y in range(4, 18):
            for x in range(7, 25):
                col = sky[1] if y > 8 else sky[0]
                c.put(x, y, col)
        if night:
            c.put(20, 6, P["yellow"][0])
            c.put(11, 9, P["white"][0])
            c.put(15, 5, P["white"][0])
        else:
            for x, y in ((9, 6), (10, 6), (11, 6), (10, 5), (20, 10), (21, 10), (19, 10)):
                c.put(x, y, P["white"][0])
        for y in range(4, 18):
            c.put(16, y, wd[1])
        for x in range(7, 25):
            c.put(x, 11, wd[1])
        c.rect(5, 18, 22, 2, wd[0])
        c.hline(5, 26, 19, wd[2])
        # curtains
        for y in range(3, 17):
            for x in range(4, 8 - (1 if y > 12 else 0)):
                c.put(x, y, P["red"][1] if x > 4 else P["red"][2])
            for x in range(25 + (1 if y > 12 else 0), 28):
                c.put(x, y, P["red"][0] if x < 27 else P["red"][1])
        c.hline(3, 28, 2, P["gold"][2])
        # a flower box
        c.rect(8, 18, 16, 2, P["brick"][1])
        for x in range(9, 23, 3):
            c.put(x, 17, P["pink"][1] if x % 2 else P["yellow"][1])
            c.put(x + 1, 17, P["green"][1])
    return c


def door(P, open_):
    """The shop door in the back wall (32 x 48: it reaches up over the wall top)."""
    c = Canvas(32, 48)
    wd = P["wood"]
    fr = P["wood_dark"]
    # frame
    c.rect(2, 4, 28, 44, fr[1])
    c.rect(2, 4, 28, 2, fr[0])
    for y in range(6, 48):
        c.put(2, y, fr[2])
        c.put(29, y, fr[0])
    if open_:
        # the street light through the doorway, and the door swung inwards
        for y in range(7, 48):
            for x in range(5, 27):
                c.put(x, y, mix(P["sky"][0], P["paper"][0], 0.5) if y < 36 else P["slate"][1])
        for x in range(5, 27):
            c.put(x, 36, P["slate"][0])
        for y in range(7, 48):
            for x in range(5, 10):
                c.put(x, y, wd[2] if x < 8 else wd[1])
        c.put(8, 28, P["gold"][1])
    else:
        for y in range(7, 48):
            for x in range(5, 27):
                col = wd[1]
                if (x - 5) % 6 == 5:
                    col = wd[2]
                elif (x - 5) % 6 == 0:
                    col = wd[0]
                c.put(x, y, col)
        # a round window and a sign
        c.ellipse(16, 15, 5, 5, fr[2])
        c.ellipse(16, 15, 3.6, 3.6, P["sky"][0])
        c.put(17, 14, P["white"][0])
        c.rect(10, 23, 12, 6, P["paper"][1])
        c.rect(11, 24, 10, 4, P["green"][1])
        for x in (12, 14, 16, 18):
            c.put(x, 25, P["white"][0])
        c.rect(22, 30, 2, 3, P["gold"][1])
        c.put(23, 30, P["gold"][0])
        for x in range(5, 27):
            c.put(x, 47, wd[3])
    c.outline(P["outline"][0])
    return c


# ---- counter -------------------------------------------------------------------------------------
def counter(P, part):
    """The sales counter: a thick wooden top over a panelled front (32 x 40). The left,
    middle and right pieces join side by side; the vertical piece tiles up and down."""
    if part == "vertical":
        c = _counter_vertical(P)
        c.outline(P["outline"][0], blend_with=0.7)
        # it tiles vertically: no outline along the top and bottom rows
        c2 = _counter_vertical(P)
        for x in range(32):
            for y in (0, 39):
                c.put(x, y, c2.get(x, y))
        return c
    c = Canvas(32, 40)
    top = P["oak"]
    fr = P["wood"]
    x0 = 2 if part == "left" else 0
    x1 = 29 if part == "right" else 31
    for y in range(10, 40):
        for x in range(x0, x1 + 1):
            if y < 20:
                col = top[1]
                if y == 10:
                    col = top[0]
                elif y == 19:
                    col = top[3]
                elif y == 18:
                    col = top[2]
                elif hash2(x // 5, y, 80) < 0.2:
                    col = mix(top[1], top[2], 0.4)
            else:
                col = fr[1]
                if y == 20 or y >= 38:
                    col = fr[3]
                elif y in (22, 35) and 3 < (x % 16) < 14:
                    col = fr[2]
                elif (x % 16) in (3, 14) and 22 <= y <= 35:
                    col = fr[2]
                elif (x % 16) in (4, 13) and 22 <= y <= 35:
                    col = fr[0]
            c.put(x, y, col)
    if part == "left":
        for y in range(10, 40):
            c.put(x0, y, mix(c.get(x0, y), P["outline"][0], 0.25))
    if part == "right":
        for y in range(10, 40):
            c.put(x1, y, mix(c.get(x1, y), top[0], 0.4))
    if part == "mid":
        # a little bell and coins on the middle piece
        c.ellipse(23, 13, 2.5, 2, P["gold"][1])
        c.put(23, 11, P["gold"][2])
        c.put(24, 12, P["gold"][0])
        c.rect(7, 14, 3, 2, P["gold"][1])
        c.put(8, 14, P["gold"][0])
    out = c.copy()
    out.outline(P["outline"][0], blend_with=0.7)
    # pieces join side by side: keep the outline off the joining edges
    for y in range(40):
        if part in ("mid", "right"):
            out.put(0, y, c.get(0, y))
        if part in ("mid", "left"):
            out.put(31, y, c.get(31, y))
    return out


def _counter_vertical(P):
    """A counter piece running up and down the screen: seen from the top, the long top
    with its side edge; it tiles vertically."""
    c = Canvas(32, 40)
    top = P["oak"]
    fr = P["wood"]
    for y in range(0, 40):
        for x in range(6, 26):
            col = top[1]
            if x == 6:
                col = top[2]
            elif x == 25:
                col = top[0]
            elif hash2(x, y // 5, 81) < 0.18:
                col = mix(top[1], top[2], 0.4)
            c.put(x, y, col)
        for x in range(26, 28):
            c.put(x, y, fr[2] if x == 27 else fr[1])
    return c


# ---- props ------------------------------------------------------------------------------------------
def _finish(P, obj, shadow):
    obj.outline(P["outline"][0], blend_with=0.75)
    out = Canvas(obj.w, obj.h)
    ground_shadow(out, *shadow, P)
    out.blit(obj, 0, 0)
    return out


def prop_barrel(P):
    c = Canvas(32, 40)
    cylinder(c, 16, 14, 10, 3.2, 20, P["wood"])
    for yy in (17, 25, 32):
        for xx in range(5, 28):
            if c.get(xx, yy)[3]:
                c.put(xx, yy, P["iron"][1] if xx < 22 else P["iron"][0])
    c.ellipse(16, 14, 8.4, 2.2, P["wood"][2])
    for xx in range(9, 24, 4):
        c.put(xx, 14, P["wood"][3])
    return _finish(P, c, (16, 37.5, 11, 2.4))


def prop_crate(P):
    c = Canvas(32, 40)
    box(c, 5, 16, 22, 6, 15, P["oak"], P["wood"], grain="planks")
    for i in range(15):
        c.put(6 + i * 20 // 14, 22 + i, P["wood"][2])
    return _finish(P, c, (16, 37.5, 12, 2.4))


def prop_sacks(P):
    """Two burlap sacks of flour and seeds, one open."""
    c = Canvas(32, 40)
    bur = P["cream"]
    sack = """
        ...kk...
        ..kBBk..
        ...BB...
        ..aBBB..
        .aBBBBB.
        aBBBBBBc
        aBBBBBBc
        aBBBBBBc
        aBBBBBBc
        aBBBBBcc
        .BBBBBc.
        ..cccc..
        """
    legend = {"a": bur[1], "B": bur[2], "c": bur[3], "k": P["leather"][2]}
    back = Canvas(32, 40)
    back.grid(sack.replace("k", "B"), legend, 14, 14)
    back.ellipse(18, 15.5, 3, 1.2, P["yellow"][1])
    back.put(17, 15, P["yellow"][0])
    back.outline(P["outline"][0], blend_with=0.75)
    front = Canvas(32, 40)
    front.grid(sack, legend, 7, 23)
    for x in (9, 12):
        front.put(x, 30, bur[3])
    front.rect(9, 28, 4, 2, P["paper"][0])
    front.put(10, 28, P["red"][1])
    front.outline(P["outline"][0], blend_with=0.75)
    out = Canvas(32, 40)
    ground_shadow(out, 16, 35.5, 12, 2.4, P)
    out.blit(back, 0, 0)
    out.blit(front, 0, 0)
    return out


def prop_bookshelf(P):
    c = Canvas(32, 48)
    wd = P["wood_dark"]
    box(c, 3, 6, 26, 3, 38, P["wood"], wd)
    cols = ["red", "blue", "green", "yellow", "purple", "teal", "orange", "brick"]
    for row, yb in enumerate((18, 29, 40)):
        for xx in range(5, 27):
            c.put(xx, yb + 1, wd[0])
        x = 6
        k = row * 3
        while x < 25:
            bw = 2 + int(hash2(x, row, 90) * 2)
            bh = 7 + int(hash2(x, row, 91) * 3)
            col = P[cols[k % len(cols)]]
            for xx in range(x, min(25, x + bw)):
                for yy in range(yb - bh + 1, yb + 1):
                    c.put(xx, yy, col[1] if xx > x else col[2])
                c.put(xx, yb - bh + 2, col[0])
            x += bw + (1 if hash2(x, row, 92) < 0.3 else 0)
            k += 1
    return _finish(P, c, (16, 45, 14, 2.4))


def prop_fern(P):
    c = Canvas(32, 40)
    pot = P["brick"]
    for yy in range(28, 37):
        half = 6 - (yy - 28) * 0.3
        for xx in range(int(16 - half), int(16 + half + 0.99)):
            c.put(xx, yy, pot[1] if xx < 19 else pot[0])
    c.rect(9, 27, 14, 2, pot[2])
    g = P["green"]
    for k in range(9):
        a = math.pi * (0.1 + 0.8 * k / 8)
        for i in range(12):
            x = 16 - math.cos(a) * i * 1.0
            y = 27 - math.sin(a) * i * 1.05 + (i * i) * 0.035
            col = g[1] if i < 8 else g[0]
            c.put(int(x), int(y), col)
            if i % 3 == 1:
                c.put(int(x) + 1, int(y), g[2] if k < 4 else g[0])
    return _finish(P, c, (16, 37, 8, 2))


def prop_candles(P):
    c = Canvas(32, 40)
    ir = P["gold"]
    c.rect(9, 33, 14, 3, ir[2])
    c.rect(15, 22, 2, 11, ir[1])
    for x in (10, 16, 22):
        c.rect(x - 1, 22 if x == 16 else 25, 3, 1, ir[1])
    for x, h in ((10, 7), (16, 10), (22, 6)):
        top = (24 if x != 16 else 21) - h
        c.rect(x - 1, top, 3, h, P["cream"][0])
        c.put(x + 1, top, P["cream"][1])
        c.put(x, top - 2, P["fire"][1])
        c.put(x, top - 1, P["fire"][2])
        c.put(x, top - 3, P["fire"][0])
    obj = _finish(P, c, (16, 36.5, 8, 2))
    glow = Canvas(32, 40)
    soft_glow(glow, 16, 13, 14, 11, P["fire"][0], P["fire"][2], peak=120)
    out = Canvas(32, 40)
    out.blit(glow, 0, 0)
    out.blit(obj, 0, 0)
    return out


def prop_stool(P):
    c = Canvas(32, 40)
    wd = P["wood"]
    c.ellipse(16, 22, 8, 2.8, P["oak"][1])
    c.ellipse(16.5, 21.6, 6.5, 1.6, P["oak"][0])
    c.rect(8, 23, 16, 2, wd[2])
    for lx in (9, 15, 22):
        for yy in range(25, 36):
            c.put(lx, yy, wd[1] if lx != 22 else wd[0])
            c.put(lx + 1, yy, wd[2] if lx == 9 else wd[1])
    c.hline(9, 23, 31, wd[2])
    return _finish(P, c, (16, 36, 9, 2))


def prop_broom(P):
    c = Canvas(32, 40)
    for i in range(24):
        c.put(12 + i // 3, 6 + i, P["wood"][1])
        c.put(13 + i // 3, 6 + i, P["wood"][0])
    c.polygon([(16, 28), (23, 28), (25, 37), (14, 37)], P["yellow"][1])
    for x in range(15, 25, 2):
        c.vline(x, 31, 36, P["yellow"][2])
    c.hline(16, 23, 29, P["red"][1])
    return _finish(P, c, (19, 37, 6, 1.6))


def prop_rug(P):
    """A round woven rug (64 x 48 on the floor, under everything)."""
    c = Canvas(64, 48)
    rings = [("red", 31, 22), ("gold", 29, 20), ("red", 26, 17.6), ("cream", 22, 14.6),
             ("teal", 18, 11.8), ("cream", 14, 9), ("red", 8, 5.4)]
    for col, rx, ry in rings:
        ramp = P[col]
        c.ellipse(32, 24, rx, ry, ramp[1])
    for i in range(40):
        a = i / 40 * 2 * math.pi
        x = 32 + math.cos(a) * 24
        y = 24 + math.sin(a) * 16
        c.put(int(x), int(y), P["gold"][0])
    # fringe
    for x in range(2, 62, 3):
        for y in (24,):
            pass
    return c


def prop_sign(P):
    """A hanging 'open' sign with a potion painted on it."""
    c = Canvas(32, 40)
    wd = P["wood"]
    for yy in range(4, 38):
        c.put(4, yy, wd[2])
        c.put(5, yy, wd[1])
    c.rect(3, 37, 5, 2, wd[2])
    for xx in range(5, 26):
        c.put(xx, 5, wd[1])
    c.put(10, 6, P["iron"][1])
    c.put(22, 6, P["iron"][1])
    box(c, 8, 8, 17, 2, 12, P["oak"], P["cream"])
    # potion picture
    for x, y in ((15, 12), (16, 12), (14, 13), (15, 13), (16, 13), (17, 13), (13, 14), (14, 14),
                 (15, 14), (16, 14), (17, 14), (18, 14), (13, 15), (14, 15), (15, 15), (16, 15),
                 (17, 15), (18, 15), (14, 16), (15, 16), (16, 16), (17, 16)):
        c.put(x, y, P["purple"][1])
    c.put(15, 11, P["glass"][1])
    c.put(16, 11, P["glass"][1])
    c.put(15, 10, P["wood"][0])
    c.put(16, 10, P["wood"][0])
    c.put(17, 14, P["white"][0])
    for x in range(11, 22, 2):
        c.put(x, 19, P["green"][2])
    return _finish(P, c, (5, 38, 4, 1.4))


def prop_chalkboard(P):
    """A standing chalkboard with today's prices."""
    c = Canvas(32, 40)
    wd = P["wood"]
    for i in range(28):
        c.put(8 + i // 5, 10 + i, wd[2])
        c.put(24 - i // 5, 10 + i, wd[1])
    c.rect(8, 8, 17, 20, wd[1])
    c.rect(10, 10, 13, 16, P["coal"][2])
    for y, w in ((12, 9), (15, 7), (18, 10), (21, 6)):
        for x in range(11, 11 + w):
            if hash2(x, y, 95) < 0.8:
                c.put(x, y, P["white"][0][:3] + (220,))
        c.put(21, y, P["yellow"][1])
    return _finish(P, c, (16, 37.5, 10, 2))


def prop_cat(P):
    """The shop cat, curled up asleep."""
    c = Canvas(32, 32)
    fur = P["orange"]
    c.ellipse(16, 21, 9, 5.5, fur[1])
    shade(c, fur[1], fur, light=(1, -1), depth=2)
    c.ellipse(23, 18, 4, 3.6, fur[1])
    c.put(21, 14, fur[1])
    c.put(21, 15, fur[1])
    c.put(25, 14, fur[0])
    c.put(25, 15, fur[1])
    c.put(22, 18, P["outline"][0])
    c.put(23, 18, P["outline"][0])
    c.put(25, 18, P["outline"][0])
    c.put(24, 20, P["pink"][1])
    for x in (11, 14, 17):
        c.put(x, 18, fur[2])
        c.put(x, 19, fur[2])
    # tail curled round the front
    for x in range(8, 20):
        c.put(x, 26, fur[2] if x < 14 else fur[1])
    c.put(7, 25, fur[1])
    c.put(20, 26, P["white"][0])
    obj = _finish(P, c, (16, 27, 11, 2.4))
    for x, y, ch in ((27, 10, 0), (29, 8, 1)):
        obj.put(x, y, P["white"][0])
        obj.put(x + 1, y, P["white"][0])
        obj.put(x, y + 1, P["white"][0]) if ch else None
    return obj


PROPS = [("barrel", prop_barrel), ("crate", prop_crate), ("sacks", prop_sacks),
         ("bookshelf", prop_bookshelf), ("fern", prop_fern), ("candles", prop_candles),
         ("stool", prop_stool), ("broom", prop_broom), ("sign", prop_sign),
         ("chalkboard", prop_chalkboard), ("cat", prop_cat), ("rug", prop_rug)]
