"""stations.png: everything fixed on the shop floor that a player works with, the
decorations the shop sells (with ruin looks for locked ones) and the crystal sphere.

Stations stand on one floor cell: the bottom 32 x 32 pixels of each sprite are the cell,
anything higher rises above it. The pivot is the centre of that cell.
Tinted stations come as NAME_fill (greyscale, tinted) + NAME_outline pairs.
"""
import math

from pixel.atlas import Sheet
from pixel.canvas import Canvas, mix, outline_around, shade, hash2
from . import flasks
from .shapes import box, cylinder, bricks, ground_shadow, soft_glow

DECORATIONS = ["tips", "gold_at_end", "faster_customers", "faster_plants", "faster_candy",
               "longer_stay_customers", "potion_brewing", "lower_enemy_spawn_ghosts",
               "lower_enemy_spawn_slimes", "lower_enemy_spawn_thieves"]


def cell_pivot(c):
    return (0.5, round((c.h - 16) / c.h, 4))


def build(P):
    sheet = Sheet("stations", width=512)

    def add(name, c):
        sheet.add(name, c, cell_pivot(c))

    def add_pair(name, pair):
        fill, line = pair
        sheet.add(name + "_fill", fill, cell_pivot(fill))
        sheet.add(name + "_outline", line, cell_pivot(line))

    add("station_well", well(P))
    add_pair("station_plant_empty", plant(P, 0))
    for stage in (1, 2, 3):
        add_pair("station_plant_grow%d" % stage, plant(P, stage))
    add("station_mortar_idle", mortar(P, False))
    add("station_mortar_busy", mortar(P, True))
    add("station_water_tank_empty", water_tank(P, False))
    add("station_water_tank_full", water_tank(P, True))
    add("station_dust_tank_empty", dust_tank(P, False)[1])
    add_pair("station_dust_tank_full", dust_tank(P, True))
    for look in ("empty", "small", "huge"):
        add("station_flask_holder_%s" % look, flask_holder(P, look))
    add("station_flask_return", flask_return(P))
    add("station_flask_box", flask_box(P))
    add("station_trash", trash(P))
    add("station_furnace_idle", furnace(P, False))
    add("station_furnace_busy", furnace(P, True))
    add("station_color_inverter_idle", color_inverter(P, False))
    add("station_color_inverter_busy", color_inverter(P, True))
    add("station_candy_maker_idle", candy_maker(P, False))
    add("station_candy_maker_busy", candy_maker(P, True))
    add("station_chest_empty", chest(P, False))
    add("station_chest_full", chest(P, True))
    for name in DECORATIONS:
        c = DECORATION_DRAWERS[name](P)
        add("station_deco_%s" % name, c)
        add("station_deco_%s_ruin" % name, ruin_of(P, c, DECORATIONS.index(name)))
    add("station_deco_golden_cauldron", golden_cauldron(P))
    add("station_ruin", rubble(P))
    add_pair("station_crystal_sphere", crystal_sphere(P))
    return sheet


# ---- helpers -----------------------------------------------------------------------------------
def finish(P, obj, shadow=None, strength=0.75):
    """Outlines obj and puts it on a canvas of the same size over a soft ground shadow."""
    obj.outline(P["outline"][0], blend_with=strength)
    out = Canvas(obj.w, obj.h)
    if shadow:
        ground_shadow(out, *shadow, P)
    out.blit(obj, 0, 0)
    return out


def pair_finish(P, fill, line, shadow=None):
    outline_around(line, [fill, line], P["outline"][0])
    if shadow:
        out = Canvas(line.w, line.h)
        ground_shadow(out, *shadow, P)
        out.blit(line, 0, 0)
        line = out
    return fill, line


def sparkles(c, P, pts, col=None):
    col = col or P["white"][0]
    for x, y in pts:
        for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
            c.put(x + dx, y + dy, col if (dx, dy) == (0, 0) else col[:3] + (170,))


# ---- well -------------------------------------------------------------------------------------------
def well(P):
    c = Canvas(32, 48)
    st, wd, rf = P["stone"], P["wood"], P["brick"]
    # stone ring
    body = Canvas(32, 48)
    cx, ty, rx, ry, h = 16, 29, 13, 5, 10
    for yy in range(ty, 48):
        for xx in range(32):
            dx = (xx + 0.5 - cx) / rx
            if abs(dx) > 1:
                continue
            bottom = ty + h + ry * (1 - dx * dx) ** 0.5
            if yy + 0.5 <= bottom:
                body.put(xx, yy, st[1])
    bricks(body, 0, ty, 32, 18, st, st[3], seed=3, bw=5, bh=3)
    for yy in range(48):  # keep the texture inside the ring only
        for xx in range(32):
            dx = (xx + 0.5 - cx) / rx
            bottom = ty + h + ry * max(0.0, 1 - dx * dx) ** 0.5
            if abs(dx) > 1 or yy + 0.5 > bottom or yy < ty:
                body.put(xx, yy, (0, 0, 0, 0))
    for yy in range(ty, 48):  # light on the right, shadow on the left
        for xx in range(32):
            p = body.get(xx, yy)
            if p[3]:
                dx = (xx + 0.5 - cx) / rx
                if dx < -0.6:
                    body.put(xx, yy, mix(p, st[3], 0.45))
                elif dx > 0.55:
                    body.put(xx, yy, mix(p, st[0], 0.35))
    body.ellipse(cx, ty, rx, ry, st[0])
    body.ellipse(cx, ty + 0.3, rx - 2, ry - 1.4, st[3])
    body.ellipse(cx, ty + 1.2, rx - 4, ry - 2.6, P["water"][2])
    body.put(13, ty + 1, P["water"][1])
    body.put(14, ty + 1, P["water"][1])
    for xx in range(5, 28, 4):
        body.put(xx, ty - 4 + int(4 - 4 * (1 - ((xx + 0.5 - cx) / rx) ** 2) ** 0.5), st[0])
    # posts and roof
    frame = Canvas(32, 48)
    for px in (4, 26):
        for yy in range(9, ty + 3):
            frame.put(px, yy, wd[1])
            frame.put(px + 1, yy, wd[2] if px == 4 else wd[0])
    for xx in range(5, 27):  # the winch beam
        frame.put(xx, 15, wd[2])
        frame.put(xx, 14, wd[1])
    frame.rect(20, 12, 2, 5, wd[3])  # crank
    frame.put(22, 12, wd[1])
    frame.put(23, 12, wd[1])
    for yy in range(16, 22):  # rope
        frame.put(15, yy, P["cream"][2])
    frame.rect(13, 21, 5, 4, wd[1])  # little bucket
    frame.hline(13, 17, 21, P["iron"][1])
    frame.put(17, 22, wd[0])
    roof = Canvas(32, 48)
    for yy in range(1, 11):
        half = min(14.0, 4 + yy * 1.35)
        for xx in range(int(16 - half), int(16 + half) + 1):
            n = hash2(xx // 3, yy // 2, 7)
            col = rf[1] if (yy + (xx // 3) % 2) % 2 else rf[2]
            if xx > 16 + half - 3:
                col = rf[0] if n < 0.6 else rf[1]
            roof.put(xx, yy, col)
    for xx in range(2, 30):
        roof.put(xx, 11, rf[3])
    roof.put(15, 1, rf[0])
    roof.put(16, 1, rf[0])
    for layer_ in (frame, roof):
        layer_.outline(P["outline"][0], blend_with=0.75)
    body.outline(P["outline"][0], blend_with=0.75)
    ground_shadow(c, 16, 41.5, 14, 4.5, P)
    c.blit(frame, 0, 0)
    c.blit(body, 0, 0)
    c.blit(roof, 0, 0)
    return c


# ---- plant ----------------------------------------------------------------------------------------------
def plant(P, stage):
    """A clay pot whose painted band shows the herb colour (tinted), with green leaves
    and, from stage 1, coloured buds (tinted) that swell as the plant grows."""
    w, h = 32, 40
    t = P["tint"]
    fill = Canvas(w, h)
    line = Canvas(w, h)
    tc = P["brick"]
    # pot: rim + tapering body
    for yy in range(28, 39):
        half = 8 - (yy - 28) * 0.32
        for xx in range(int(16 - half), int(16 + half + 0.99)):
            col = tc[1]
            if xx >= 16 + half - 3:
                col = tc[0]
            if xx <= 16 - half + 1:
                col = tc[2]
            line.put(xx, yy, col)
    for xx in range(6, 26):
        line.put(xx, 26, tc[1] if xx < 23 else tc[0])
        line.put(xx, 27, tc[2] if xx < 23 else tc[1])
    line.put(6, 27, tc[3])
    line.put(25, 26, tc[0])
    # soil
    line.ellipse(16, 26, 9, 2.2, P["wood_dark"][2])
    for xx in (11, 15, 19):
        line.put(xx, 26, P["wood_dark"][1])
    # painted band on the pot (tinted: it shows which colour the plant grows)
    for yy in (31, 32, 33):
        half = 8 - (yy - 28) * 0.32
        for xx in range(int(16 - half) + 1, int(16 + half + 0.99) - 1):
            fill.put(xx, yy, t[1] if yy != 33 else t[2])
            line.put(xx, yy, (0, 0, 0, 0))
    for xx in (10, 14, 18, 22):
        fill.put(xx, 32, t[0])
    g = P["green"]
    leaves = {"a": g[0], "G": g[1], "c": g[2], "d": g[3]}
    if stage == 0:
        line.grid("""
            .aG.
            ..c.
            """, leaves, 15, 23)
    elif stage == 1:
        line.grid("""
            ....aa....
            aG..Gc..aG
            .GGcGcGGc.
            ..cGGGcc..
            ....Gc....
            ....Gc....
            """, leaves, 11, 19)
        fill.ellipse(16, 18.5, 1.6, 1.6, t[1])
    elif stage == 2:
        line.grid("""
            ......aa.......
            ...aGGGGGa.....
            ..aGGcGGGGGa...
            .aGGGGcGGcGGa..
            aGGcGGGGGGcGGa.
            .GGGGcGGcGGGGc.
            ..ccGGGcGGGcc..
            ....cGGGGcc....
            ......Gc.......
            ......Gc.......
            """, leaves, 9, 15)
        for bx, by in ((12, 16), (19, 15), (16, 13)):
            fill.ellipse(bx, by, 1.7, 1.7, t[1])
            fill.put(bx, by - 1, t[0])
    else:
        line.grid("""
            .......aa........
            ....aaGGGGGa.....
            ..aGGGGGcGGGGa...
            .aGGcGGGGGGGcGa..
            aGGGGGGcGGGGGGGa.
            aGGcGGGGGGcGGGcGa
            .GGGGGcGGGGGGGGG.
            .cGGGGGGGcGGGGGc.
            ..ccGGcGGGGGcGc..
            ....ccGGGGGGcc...
            .......GGc.......
            .......Gc........
            """, leaves, 8, 13)
        for bx, by, r in ((11, 15, 2.4), (21, 14, 2.4), (16, 11, 2.6), (13, 19, 2.0), (20, 19, 2.0)):
            fill.ellipse(bx, by, r, r, t[1])
            fill.put(bx - 1, by + 1, t[2])
            fill.put(bx + 1, by - 1, t[0])
            fill.put(bx, by - 1, t[0])
    # the leaves sit behind the buds; clear leaf pixels under the buds and darken the
    # leaves around them, so a green bud still stands out from the leaves
    for yy in range(h):
        for xx in range(w):
            if fill.opaque(xx, yy) and yy < 28:
                line.put(xx, yy, (0, 0, 0, 0))
    for yy in range(28):
        for xx in range(w):
            if line.opaque(xx, yy) and not fill.opaque(xx, yy) and any(
                    fill.opaque(xx + dx, yy + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                line.put(xx, yy, mix(g[3], P["outline"][0], 0.4))
    if stage >= 2:
        line.put(10, 14, P["white"][0])
    return pair_finish(P, fill, line, (16, 38, 10, 3))


# ---- mortar and pestle ---------------------------------------------------------------------------------
def mortar(P, busy):
    c = Canvas(32, 40)
    st = P["slate"]
    wd = P["oak"]
    # a squat stone bowl
    for yy in range(24, 37):
        half = 11 - max(0, yy - 30) * 1.1
        for xx in range(int(16 - half), int(16 + half + 0.99)):
            col = st[1]
            if xx > 16 + half - 4:
                col = st[0]
            if xx < 16 - half + 3:
                col = st[2]
            if yy == 36:
                col = st[3]
            c.put(xx, yy, col)
    c.ellipse(16, 24, 11, 3.4, st[0])
    c.ellipse(16, 24.4, 8.6, 2.3, st[3])
    c.ellipse(16, 25, 6, 1.3, P["stone"][2])
    for xx, yy in ((8, 29), (21, 33), (13, 34), (24, 28)):
        c.put(xx, yy, st[2] if xx > 16 else st[3])
    # pestle
    pe = Canvas(32, 40)
    if busy:
        for yy in range(8, 25):
            pe.put(16, yy, wd[1])
            pe.put(17, yy, wd[0])
            pe.put(15, yy, wd[2])
        pe.rect(15, 6, 3, 2, wd[0])
        pe.rect(14, 22, 5, 3, wd[1])
    else:
        for i in range(15):
            x = 22 - i * 0.5
            y = 24 - i
            pe.put(int(x), int(y), wd[1])
            pe.put(int(x) + 1, int(y), wd[0])
            pe.put(int(x) - 1, int(y), wd[2])
        pe.rect(17, 9, 3, 2, wd[0])
    finished = finish(P, c, (16, 36.5, 12, 3))
    pe.outline(P["outline"][0], blend_with=0.75)
    # the pestle stands in the bowl: draw it, then the bowl's front lip over it
    out = Canvas(32, 40)
    out.blit(finished, 0, 0)
    out.blit(pe, 0, 0)
    lip = Canvas(32, 40)
    for yy in range(25, 28):
        for xx in range(6, 27):
            if finished.get(xx, yy)[3] and yy >= 25 + (1 if abs(xx - 16) > 6 else 0) + 1:
                lip.put(xx, yy, finished.get(xx, yy))
    out.blit(lip, 0, 0)
    if busy:
        sparkles(out, P, [(10, 20), (23, 19)], P["cream"][0])
        for xx, yy in ((12, 22), (21, 22), (19, 21)):
            out.put(xx, yy, P["cream"][1])
    return out


# ---- brewing stand ---------------------------------------------------------------------------------------
def _pipe(c, P, x0, x1, y):
    cu = P["orange"]
    for xx in range(x0, x1 + 1):
        c.put(xx, y, cu[0])
        c.put(xx, y + 1, cu[1])
        c.put(xx, y + 2, cu[2])


def water_tank(P, full):
    """A glass water tank in a copper frame; a pipe leaves it to the right."""
    c = Canvas(32, 40)
    cu = P["orange"]
    gl = P["glass"]
    _pipe(c, P, 22, 31, 28)
    # legs
    for lx in (8, 22):
        c.rect(lx, 30, 2, 8, cu[2])
        c.put(lx + 1, 30, cu[1])
    # the glass barrel
    for yy in range(9, 32):
        for xx in range(7, 25):
            col = gl[1][:3] + (200,)
            if xx >= 21:
                col = gl[0][:3] + (220,)
            if xx <= 8:
                col = gl[2][:3] + (220,)
            c.put(xx, yy, col)
    if full:
        for yy in range(14, 32):
            for xx in range(7, 25):
                col = P["water"][1]
                if yy == 14:
                    col = P["water"][0]
                elif xx <= 9 or yy >= 29:
                    col = P["water"][2]
                elif xx >= 21:
                    col = mix(P["water"][1], P["water"][0], 0.5)
                c.put(xx, yy, col)
        for bx, by in ((12, 25), (17, 20), (14, 18), (19, 27)):
            c.put(bx, by, P["water"][0])
    else:
        for xx in range(7, 25):
            c.put(xx, 31, P["water"][2])
        c.put(12, 30, P["water"][1])
    # copper bands, lid and highlights
    for yy in (8, 20, 32):
        for xx in range(6, 26):
            c.put(xx, yy, cu[1] if xx < 23 else cu[0])
    c.rect(6, 33, 20, 1, cu[2])
    c.ellipse(16, 7, 10, 2.4, cu[1])
    c.ellipse(16.5, 6.6, 8, 1.5, cu[0])
    c.rect(15, 3, 3, 3, cu[2])
    c.put(17, 3, cu[0])
    for yy in range(10, 19):
        c.put(22, yy, P["white"][0][:3] + (200,))
    c.put(22, 23, P["white"][0])
    c.put(22, 24, P["white"][0])
    return finish(P, c, (16, 37.5, 12, 2.6))


def dust_tank(P, full):
    """A copper hopper with a glass window; dust shows in the window (tinted) when full.
    Pipes leave it on both sides, to the water tank and the flask holder."""
    line = Canvas(32, 40)
    fill = Canvas(32, 40)
    cu = P["orange"]
    gl = P["glass"]
    t = P["tint"]
    _pipe(line, P, 0, 31, 28)
    # funnel body: wide at the top, narrow at the bottom
    for yy in range(8, 30):
        half = 12 if yy < 18 else 12 - (yy - 18) * 0.75
        for xx in range(int(16 - half), int(16 + half + 0.99)):
            col = cu[1]
            if xx >= 16 + half - 3:
                col = cu[0]
            if xx <= 16 - half + 1:
                col = cu[2]
            line.put(xx, yy, col)
    line.ellipse(16, 8, 12, 2.6, cu[0])
    line.ellipse(16, 8.4, 9.6, 1.6, cu[3])
    for xx in range(4, 28, 3):
        line.put(xx, 17, cu[3])
    # rivets
    for xx in (6, 26):
        line.put(xx, 12, P["gold"][0])
    # the spout and legs
    line.rect(14, 30, 5, 4, cu[2])
    line.put(17, 30, cu[0])
    for lx in (7, 24):
        line.rect(lx, 24, 2, 14, P["iron"][1])
    # window
    for yy in range(11, 22):
        half = 5 if yy < 18 else 5 - (yy - 18) * 0.75
        for xx in range(int(16 - half), int(16 + half + 0.99)):
            line.put(xx, yy, gl[2][:3] + (230,))
    if full:
        for yy in range(14, 22):
            half = 5 if yy < 18 else 5 - (yy - 18) * 0.75
            for xx in range(int(16 - half), int(16 + half + 0.99)):
                col = t[1] if yy > 14 else t[0]
                if xx <= int(16 - half) + 1 or yy > 19:
                    col = t[2]
                if hash2(xx, yy, 5) < 0.15:
                    col = t[3]
                fill.put(xx, yy, col)
                line.put(xx, yy, (0, 0, 0, 0))
        # the dust heap inside the funnel's mouth
        fill.ellipse(16, 8.6, 7.5, 1.3, t[1])
        for xx in range(9, 24):
            if line.get(xx, 8) == cu[3] or line.get(xx, 9) == cu[3]:
                pass
    line.put(19, 12, P["white"][0])
    line.put(19, 13, P["white"][0])
    # frame around the window
    for yy in range(10, 23):
        for xx in range(9, 24):
            inside = line.get(xx, yy)[3] and line.get(xx, yy)[:3] == gl[2][:3]
            if (inside or fill.opaque(xx, yy)) is False:
                continue
    for yy in range(32):
        for xx in range(32):
            if fill.opaque(xx, yy) and line.get(xx, yy)[3] == 0:
                pass
    for xx in range(32):
        for yy in range(32):
            p = line.get(xx, yy)
            if fill.opaque(xx, yy):
                continue
            if p[3] and p[:3] == gl[2][:3]:
                if not (line.get(xx - 1, yy)[:3] == gl[2][:3] or fill.opaque(xx - 1, yy)):
                    line.put(xx, yy, cu[3])
    # the fill layer shares the station's outline
    out_line = Canvas(32, 40)
    ground_shadow(out_line, 16, 37.5, 11, 2.6, P)
    line.outline(P["outline"][0], blend_with=0.75)
    out_line.blit(line, 0, 0)
    return fill, out_line


def flask_holder(P, look):
    """A brass ring stand over a little burner; the flask being brewed sits in the ring.
    A pipe comes in from the left."""
    c = Canvas(32, 40)
    br = P["gold"]
    ir = P["iron"]
    _pipe(c, P, 0, 9, 28)
    # burner
    c.rect(12, 31, 9, 5, ir[1])
    c.rect(12, 31, 9, 1, ir[0])
    c.rect(19, 32, 2, 4, ir[0])
    c.rect(12, 35, 9, 1, ir[3])
    c.put(16, 30, P["fire"][1])
    c.put(16, 29, P["fire"][0])
    # tripod legs
    for lx, d in ((7, 1), (25, -1)):
        for i in range(14):
            c.put(lx + (i // 5) * d, 37 - i, br[2] if d > 0 else br[1])
            c.put(lx + 1 + (i // 5) * d, 37 - i, br[1] if d > 0 else br[0])
    # the ring
    c.ellipse(16, 23, 9.5, 2.6, br[1])
    c.ellipse(16, 22.7, 7.2, 1.4, (0, 0, 0, 0))
    for xx in range(8, 25):
        if c.get(xx, 24)[3]:
            c.put(xx, 24, br[2])
    obj = finish(P, c, (16, 37, 11, 2.4))
    if look == "empty":
        return obj
    fl = "small" if look == "small" else "huge"
    _, glass = flasks.flask(P, fl, filled=False)
    out = Canvas(32, 40)
    out.blit(obj, 0, 0)
    gx = 16 - glass.w // 2
    gy = 25 - glass.h + (1 if fl == "small" else 2)
    out.blit(glass, gx, gy)
    # the front of the ring passes in front of the flask
    front = Canvas(32, 40)
    for xx in range(6, 27):
        for yy in (24, 25, 26):
            p = obj.get(xx, yy)
            if p[3] and yy >= 24:
                front.put(xx, yy, p)
    out.blit(front, 0, 0)
    return out


def flask_return(P):
    """A small wooden tray where a placed flask can be taken back: a flask with a green
    turn-back arrow over it."""
    c = Canvas(32, 32)
    wd = P["oak"]
    box(c, 6, 18, 20, 5, 5, wd, P["wood"], grain="planks")
    obj = finish(P, c, (16, 28, 11, 2.2))
    icon = Canvas(32, 32)
    _, glass = flasks.flask(P, "wish_small", filled=False)
    icon.blit(glass, 15, 6)
    ar = P["green"]
    arrow = Canvas(32, 32)
    for k in range(15):  # an arc from the right, over the top, down to the left
        a = math.radians(-10 - k * 12)
        x = 10 + math.cos(a) * 5
        y = 11 + math.sin(a) * 5
        arrow.put(int(round(x)), int(round(y)), ar[1])
        arrow.put(int(round(x)), int(round(y)) + 1, ar[2] if k > 7 else ar[1])
    for x, y in ((3, 12), (4, 12), (5, 12), (6, 12), (7, 12), (4, 13), (5, 13), (6, 13), (5, 14)):
        arrow.put(x, y, ar[1])
    arrow.put(5, 12, ar[0])
    arrow.put(12, 6, ar[0])
    arrow.outline(P["outline"][0])
    obj.blit(icon, 0, 0)
    obj.blit(arrow, 0, 0)
    return obj


def flask_box(P):
    c = Canvas(32, 40)
    wd = P["wood"]
    box(c, 4, 18, 24, 8, 12, P["oak"], wd, grain="planks")
    # flask necks with corks poking out of the straw
    for i, fx in enumerate((7, 12, 17, 22)):
        for row, fy in enumerate((13, 17)):
            x = fx + (2 if row else 0)
            if x > 24:
                continue
            c.rect(x, fy, 3, 5, P["glass"][1])
            c.put(x + 2, fy, P["glass"][0])
            c.put(x + 2, fy + 1, P["glass"][0])
            c.rect(x, fy - 2, 3, 2, P["wood"][0])
            c.put(x + 2, fy - 2, P["wood"][1])
    for xx in range(5, 27):
        if hash2(xx, 3, 4) < 0.6:
            c.put(xx, 21 + int(hash2(xx, 9, 4) * 2), P["yellow"][1])
    # a painted flask on the front
    c.grid("""
        ..##..
        ..##..
        .####.
        ######
        ######
        .####.
        """, {"#": P["cream"][0]}, 13, 29)
    return finish(P, c, (16, 38, 13, 2.4))


def trash(P):
    c = Canvas(32, 40)
    mt = P["slate"]
    for yy in range(17, 36):
        half = 9 - (yy - 17) * 0.12
        for xx in range(int(16 - half), int(16 + half + 0.99)):
            col = mt[1]
            if xx >= 16 + half - 3:
                col = mt[0]
            if xx <= 16 - half + 1:
                col = mt[2]
            if (xx - 3) % 4 == 0 and 19 < yy < 34:
                col = mt[2] if xx < 20 else mt[1]
            c.put(xx, yy, col)
    c.rect(7, 35, 18, 1, mt[3])
    # lid, slightly ajar, with a handle
    c.ellipse(16, 16, 10.5, 3, mt[0])
    c.ellipse(16, 16.6, 10.5, 2.6, mt[1])
    c.rect(14, 11, 5, 2, mt[2])
    c.put(17, 11, mt[0])
    c.ellipse(16, 15.6, 9, 1.8, mt[0])
    # a crumpled paper peeking out
    c.rect(20, 18, 3, 2, P["paper"][0])
    c.put(22, 18, P["paper"][2])
    return finish(P, c, (16, 37, 11, 2.6))


# ---- furnace ----------------------------------------------------------------------------------------
def furnace(P, busy):
    c = Canvas(32, 48)
    br = P["brick"]
    # chimney
    bricks(c, 20, 2, 6, 14, br, br[3], seed=11, bw=3, bh=2)
    c.rect(19, 1, 8, 2, P["iron"][1])
    # dome body
    body = Canvas(32, 48)
    for yy in range(12, 44):
        if yy < 24:
            dy = (24 - yy) / 12
            half = 14 * max(0.0, 1 - dy * dy) ** 0.5
        else:
            half = 14
        for xx in range(int(16 - half), int(16 + half + 0.99)):
            body.put(xx, yy, br[1])
    bricks(body, 2, 12, 28, 32, br, br[3], seed=5, bw=5, bh=3)
    for yy in range(48):  # keep bricks inside the dome
        for xx in range(32):
            if yy < 24 and yy >= 10:
                dy = (24 - yy) / 12
                half = 14 * max(0.0, 1 - dy * dy) ** 0.5
                if abs(xx + 0.5 - 16) > half:
                    body.put(xx, yy, (0, 0, 0, 0))
    for yy in range(12, 44):
        for xx in range(2, 30):
            p = body.get(xx, yy)
            if p[3]:
                if xx < 6:
                    body.put(xx, yy, mix(p, br[3], 0.4))
                elif xx > 25:
                    body.put(xx, yy, mix(p, br[0], 0.3))
    # base slab
    box(body, 1, 40, 30, 2, 4, P["stone"], P["stone"])
    # the fire mouth: an arch
    mouth = [(xx, yy) for yy in range(26, 39) for xx in range(9, 23)
             if not (yy < 30 and (abs(xx + 0.5 - 16) ** 2 / 49 + (30 - yy) ** 2 / 16) > 1)]
    for xx, yy in mouth:
        body.put(xx, yy, P["coal"][3])
    if busy:
        fire = P["fire"]
        for xx, yy in mouth:
            if yy >= 30:
                n = hash2(xx, yy, 2)
                h = 38 - yy
                col = fire[3] if h < 2 else (fire[2] if h < 4 + n * 3 else (fire[1] if h < 7 else None))
                if col:
                    body.put(xx, yy, col)
        for xx in range(11, 21):
            body.put(xx, 37, fire[0] if xx % 3 else fire[1])
        for xx, yy in ((13, 31), (18, 30), (16, 29)):
            body.put(xx, yy, fire[1])
    else:
        for xx in range(10, 22):
            body.put(xx, 37, P["coal"][1])
        for xx in (12, 15, 19):
            body.put(xx, 36, P["fire"][3])
    # arch stones
    for xx, yy in mouth:
        for dx, dy in ((0, -1), (-1, 0), (1, 0)):
            q = (xx + dx, yy + dy)
            if q not in mouth and body.get(*q)[3] and q[1] >= 24:
                body.put(q[0], q[1], P["stone"][1] if q[0] > 16 else P["stone"][2])
    body.outline(P["outline"][0], blend_with=0.75)
    chim = c
    chim.outline(P["outline"][0], blend_with=0.75)
    out = Canvas(32, 48)
    ground_shadow(out, 16, 44, 15, 3, P)
    out.blit(chim, 0, 0)
    out.blit(body, 0, 0)
    if busy:
        # warm glow on the floor and smoke from the chimney
        for xx in range(10, 23):
            out.blend(xx, 44, P["fire"][1][:3] + (110,))
        for cx, cy, r in ((23, 0.5, 1.6), (20, 2.5, 1.2)):
            pass
    return out


# ---- colour inverter ------------------------------------------------------------------------------
def color_inverter(P, busy):
    """A stone pedestal with a floating prism between two brass rings; the prism glows
    white and throws sparkles while it works."""
    c = Canvas(32, 44)
    st = P["slate"]
    # pedestal
    pd = Canvas(32, 44)
    box(pd, 8, 30, 16, 4, 9, P["stone"], P["stone"], grain="noise", seed=3)
    box(pd, 6, 38, 20, 2, 3, P["stone"], P["stone"])
    pd.rect(10, 34, 12, 1, P["purple"][2])
    pd.put(16, 36, P["purple"][1])
    pd.put(15, 36, P["purple"][1])
    pd.outline(P["outline"][0], blend_with=0.75)
    # the prism (an octahedron)
    pr = Canvas(32, 44)
    top, mid, bot = 6, 16, 27
    for yy in range(top, bot + 1):
        if yy <= mid:
            half = (yy - top) * 6 / (mid - top)
        else:
            half = (bot - yy) * 6 / (bot - mid)
        for xx in range(int(16 - half), int(16 + half + 0.99)):
            left = xx < 16
            if busy:
                col = P["white"][0] if not left else P["sky"][0]
                if yy > mid:
                    col = P["glass"][0] if not left else P["purple"][0]
            else:
                col = P["purple"][1] if not left else P["purple"][2]
                if yy > mid:
                    col = P["purple"][2] if not left else P["plum"][2]
            pr.put(xx, yy, col)
    for yy in range(top + 2, mid):
        pr.put(17, yy, P["white"][0] if busy else P["purple"][0])
    pr.outline(P["outline"][0] if not busy else P["purple"][2], blend_with=0.6)
    # rings
    rg = Canvas(32, 44)
    for k, (ry, rr) in enumerate(((12, 9.5), (21, 9.5))):
        for i in range(64):
            a = i / 64 * 2 * math.pi
            x = 16 + math.cos(a) * rr
            y = ry + math.sin(a) * 2.2
            front = math.sin(a) > 0
            rg.put(int(x), int(y), P["gold"][1] if front else P["gold"][2])
    out = Canvas(32, 44)
    ground_shadow(out, 16, 40.5, 12, 2.6, P)
    out.blit(pd, 0, 0)
    # back halves of the rings, prism, front halves
    back = rg.copy()
    back.map(lambda x, y, p: p if p == P["gold"][2] else (0, 0, 0, 0))
    frontr = rg.copy()
    frontr.map(lambda x, y, p: p if p == P["gold"][1] else (0, 0, 0, 0))
    out.blit(back, 0, 0)
    if busy:
        glow = Canvas(32, 44)
        soft_glow(glow, 16, 16.5, 13, 13, P["white"][0], P["sky"][1], peak=150)
        out.blit(glow, 0, 0)
    out.blit(pr, 0, 0)
    out.blit(frontr, 0, 0)
    if busy:
        sparkles(out, P, [(5, 9), (27, 15), (24, 4), (7, 22)])
        for xx, yy, col in ((3, 16, "red"), (29, 9, "yellow"), (28, 23, "sky")):
            out.put(xx, yy, P[col][0])
    return out


# ---- candy maker --------------------------------------------------------------------------------------
def candy_maker(P, busy):
    """A copper kettle on a little brick stove with a crank; a glass jar of sweets beside it."""
    c = Canvas(32, 44)
    cu = P["orange"]
    # stove
    st = Canvas(32, 44)
    bricks(st, 5, 30, 18, 10, P["brick"], P["brick"][3], seed=8, bw=4, bh=2)
    st.rect(10, 34, 7, 4, P["coal"][3])
    if busy:
        for xx in range(11, 16):
            st.put(xx, 37, P["fire"][2])
            st.put(xx, 36, P["fire"][1] if xx % 2 else P["fire"][2])
    st.outline(P["outline"][0], blend_with=0.75)
    # kettle
    k = Canvas(32, 44)
    for yy in range(18, 31):
        dy = (yy - 24.5) / 7
        half = 9 * max(0.0, 1 - dy * dy * 0.6) ** 0.5
        for xx in range(int(14 - half), int(14 + half + 0.99)):
            col = cu[1]
            if xx > 14 + half - 3:
                col = cu[0]
            if xx < 14 - half + 2:
                col = cu[2]
            k.put(xx, yy, col)
    k.ellipse(14, 18, 7, 1.8, cu[3])
    k.rect(5, 17, 18, 1, cu[0])
    # the crank
    for yy in range(9, 18):
        k.put(14, yy, P["iron"][1])
    for xx in range(14, 20):
        k.put(xx, 9, P["iron"][1])
    k.rect(19, 8, 2, 3, P["wood"][1])
    k.put(13, 23, cu[0])
    k.put(12, 22, P["white"][0])
    k.outline(P["outline"][0], blend_with=0.75)
    # jar of sweets
    j = Canvas(32, 44)
    j.rect(23, 27, 7, 11, P["glass"][1][:3] + (210,))
    j.rect(23, 25, 7, 2, P["pink"][1])
    for i, (xx, yy) in enumerate(((24, 35), (26, 34), (28, 36), (25, 32), (27, 31), (24, 29), (28, 29))):
        col = [P["red"][1], P["yellow"][1], P["sky"][1], P["pink"][1]][i % 4]
        j.put(xx, yy, col)
        j.put(xx + 1, yy, col)
        j.put(xx, yy + 1, mix(col, (0, 0, 0, 255), 0.2))
    j.put(29, 28, P["white"][0])
    j.put(29, 29, P["white"][0])
    j.outline(P["outline"][0], blend_with=0.75)
    out = Canvas(32, 44)
    ground_shadow(out, 16, 40.5, 14, 2.6, P)
    out.blit(st, 0, 0)
    out.blit(k, 0, 0)
    out.blit(j, 0, 0)
    if busy:
        for xx, yy in ((9, 13), (10, 12), (8, 11), (9, 10), (11, 8)):
            out.put(xx, yy, P["white"][0][:3] + (200,))
        sparkles(out, P, [(21, 14)], P["pink"][0])
    return out


# ---- chest ---------------------------------------------------------------------------------------------
def chest(P, full):
    """Empty: the lid stands open and the chest is bare. Full: the lid is shut and locked,
    with a star tag on the latch."""
    c = Canvas(32, 40)
    wd, ir = P["wood"], P["iron"]
    box(c, 4, 22, 24, 5, 11, P["oak"], wd, grain="planks")
    for xx in (4, 27):
        for yy in range(22, 38):
            c.put(xx, yy, ir[2])
    for xx in range(4, 28):
        c.put(xx, 33, ir[1])
    if full:
        # a closed, rounded lid
        for yy in range(14, 23):
            for xx in range(4, 28):
                col = wd[1] if yy > 16 else wd[0]
                if xx >= 25:
                    col = wd[0]
                if xx <= 5:
                    col = wd[2]
                if yy == 22:
                    col = wd[3]
                c.put(xx, yy, col)
        for xx in range(5, 27):
            c.put(xx, 13, wd[0] if 6 < xx < 25 else (0, 0, 0, 0))
        for yy in range(13, 23):
            c.put(10, yy, ir[1])
            c.put(21, yy, ir[1])
        # lock
        c.rect(14, 21, 4, 5, P["gold"][1])
        c.put(17, 21, P["gold"][0])
        c.put(15, 23, P["outline"][0])
        c.put(15, 24, P["outline"][0])
    else:
        # open: dark inside, the lid thrown back (we see its inner side)
        c.rect(5, 22, 22, 4, wd[3])
        c.rect(6, 23, 20, 2, P["wood_dark"][2])
        for yy in range(11, 22):
            inset_ = (21 - yy) // 4
            for xx in range(5 + inset_, 27 - inset_):
                col = P["wood_dark"][1]
                if yy <= 12:
                    col = wd[1]
                elif xx >= 24 - inset_:
                    col = P["wood_dark"][0]
                elif (xx - 5) % 6 == 0:
                    col = P["wood_dark"][2]
                c.put(xx, yy, col)
        for yy in range(11, 22):
            c.put(10 + (21 - yy) // 8, yy, ir[2])
            c.put(21 - (21 - yy) // 8, yy, ir[2])
        c.rect(14, 26, 4, 3, P["gold"][2])
    obj = finish(P, c, (16, 37.5, 13, 2.4))
    if full:
        sparkles(obj, P, [(24, 12)], P["yellow"][0])
    return obj


# ---- decorations ---------------------------------------------------------------------------------------
def _table(c, P, x=6, w=20, y=28):
    """A small round side table the smaller decorations stand on."""
    wd = P["wood"]
    c.ellipse(16, y, w / 2, 2.6, P["oak"][1])
    c.ellipse(16.5, y - 0.4, w / 2 - 1.5, 1.6, P["oak"][0])
    for yy in range(y + 2, 38):
        c.put(15, yy, wd[2])
        c.put(16, yy, wd[1])
        c.put(17, yy, wd[0])
    c.rect(12, 37, 9, 1, wd[2])


def deco_tips(P):
    """A tip jar full of coins."""
    c = Canvas(32, 40)
    _table(c, P)
    gl = P["glass"]
    c.rect(10, 12, 12, 16, gl[1][:3] + (200,))
    c.rect(10, 12, 12, 1, gl[0])
    for xx in range(10, 22):
        c.put(xx, 27, gl[2])
    for yy in range(17, 27):
        for xx in range(10, 22):
            if yy > 19 or hash2(xx, yy, 1) < 0.5:
                n = hash2(xx // 2, yy, 3)
                c.put(xx, yy, P["gold"][0] if n < 0.3 else (P["gold"][1] if n < 0.75 else P["gold"][2]))
    c.rect(9, 10, 14, 2, P["wood"][1])
    c.put(20, 14, P["white"][0])
    c.put(20, 15, P["white"][0])
    # a little paper label with a heart
    c.rect(13, 21, 6, 4, P["paper"][0])
    c.put(15, 22, P["red"][1])
    c.put(17, 22, P["red"][1])
    c.put(16, 23, P["red"][1])
    c.put(15, 23, P["red"][1])
    c.put(17, 23, P["red"][1])
    return finish(P, c, (16, 37.5, 8, 2))


def deco_gold_at_end(P):
    """A piggy bank on a cushion."""
    c = Canvas(32, 40)
    pk = P["pink"]
    # cushion
    c.ellipse(16, 33, 12, 4, P["red"][1])
    c.ellipse(16, 32, 10, 2.6, P["red"][0])
    # pig
    pig = Canvas(32, 40)
    pig.ellipse(15, 23, 10, 7, pk[1])
    shade(pig, pk[1], pk, light=(1, -1), depth=2)
    pig.ellipse(25, 23, 2.6, 2.6, pk[0])
    pig.put(24, 23, pk[3])
    pig.put(26, 23, pk[3])
    pig.rect(8, 29, 3, 3, pk[2])
    pig.rect(18, 29, 3, 3, pk[2])
    pig.put(20, 15, pk[2])
    pig.put(21, 15, pk[1])
    pig.put(20, 16, pk[1])
    pig.put(21, 20, P["outline"][0])
    pig.rect(13, 16, 5, 1, P["outline"][0])  # coin slot
    pig.put(5, 21, pk[2])
    pig.put(4, 20, pk[2])
    pig.outline(P["outline"][0], blend_with=0.75)
    c.outline(P["outline"][0], blend_with=0.75)
    out = Canvas(32, 40)
    ground_shadow(out, 16, 37, 12, 2.4, P)
    out.blit(c, 0, 0)
    out.blit(pig, 0, 0)
    # a coin about to drop in
    for x, y in ((15, 10), (16, 10), (14, 11), (15, 11), (16, 11), (17, 11), (15, 12), (16, 12)):
        out.put(x, y, P["gold"][1])
    out.put(15, 10, P["gold"][0])
    return out


def deco_faster_customers(P):
    """A brass shop bell on a stand with a 'welcome' sign."""
    c = Canvas(32, 40)
    wd = P["wood"]
    for yy in range(10, 37):
        c.put(15, yy, wd[2])
        c.put(16, yy, wd[1])
    c.rect(11, 36, 10, 2, wd[2])
    for xx in range(16, 25):
        c.put(xx, 10, wd[1])
    # hanging bell
    g = P["gold"]
    for yy in range(12, 20):
        half = 1 + (yy - 12) * 0.55
        for xx in range(int(23 - half), int(23 + half + 0.99)):
            c.put(xx, yy, g[1] if xx > 22 else g[2])
    c.rect(19, 20, 9, 1, g[2])
    c.put(24, 14, g[0])
    c.put(23, 21, g[3])
    # sign board
    box(c, 6, 22, 20, 2, 7, P["oak"], P["cream"])
    for xx in range(9, 23, 2):
        c.put(xx, 27, P["red"][1])
    return finish(P, c, (16, 37.5, 8, 2))


def deco_faster_plants(P):
    """A garden gnome with a tiny watering can."""
    c = Canvas(32, 40)
    # hat
    c.polygon([(10, 20), (21, 20), (14, 4)], P["red"][1])
    for yy in range(5, 20):
        for xx in range(10, 22):
            if c.get(xx, yy) == P["red"][1] and xx > 16:
                c.put(xx, yy, P["red"][0])
    # face, beard, body
    c.rect(11, 20, 10, 4, P["skin_pale"][1])
    c.put(18, 21, P["outline"][0])
    c.put(20, 22, P["skin_pale"][2])
    c.polygon([(10, 23), (22, 23), (16, 32)], P["white"][0])
    c.rect(9, 27, 14, 8, P["blue"][1])
    c.rect(9, 27, 2, 8, P["blue"][2])
    c.rect(21, 27, 2, 8, P["blue"][0])
    c.polygon([(10, 23), (22, 23), (16, 31)], P["hair_white"][0])
    for yy in range(24, 30):
        c.put(13, yy, P["hair_white"][1])
    c.rect(9, 34, 14, 2, P["brown"][2])
    # a little can
    c.rect(22, 28, 5, 4, P["teal"][1])
    c.put(27, 27, P["teal"][1])
    c.put(28, 26, P["teal"][1])
    return finish(P, c, (16, 36, 9, 2))


def deco_faster_candy(P):
    """A big swirl lollipop in a pot."""
    c = Canvas(32, 40)
    pot = P["brick"]
    for yy in range(29, 37):
        half = 6 - (yy - 29) * 0.3
        for xx in range(int(16 - half), int(16 + half + 0.99)):
            c.put(xx, yy, pot[1] if xx < 19 else pot[0])
    c.rect(9, 28, 14, 2, pot[2])
    for yy in range(14, 29):
        c.put(16, yy, P["white"][0])
        c.put(15, yy, P["cream"][1])
    lol = Canvas(32, 40)
    lol.ellipse(16, 11, 9, 9, P["candy_pink"][1])
    for i in range(120):
        a = i * 0.16
        r = i * 0.072
        x = 16 + math.cos(a) * r
        y = 11 + math.sin(a) * r
        lol.put(int(x), int(y), P["white"][0] if (i // 14) % 2 == 0 else P["red"][1])
    lol.put(12, 6, P["white"][0])
    lol.put(11, 7, P["white"][0])
    c.blit(lol, 0, 0)
    return finish(P, c, (16, 37, 7, 2))


def deco_longer_stay_customers(P):
    """A comfy armchair with a cushion."""
    c = Canvas(32, 40)
    ch = P["teal"]
    # back
    for yy in range(10, 28):
        for xx in range(7, 25):
            col = ch[1]
            if yy < 12:
                col = ch[0]
            if xx < 9:
                col = ch[2]
            c.put(xx, yy, col)
    for xx in (11, 16, 21):
        c.put(xx, 15, ch[2])
        c.put(xx, 20, ch[2])
    # seat
    box(c, 6, 24, 20, 5, 6, ch, ch)
    # arm rests
    box(c, 3, 20, 5, 3, 13, ch, [ch[1], ch[2], ch[3], ch[3]])
    box(c, 24, 20, 5, 3, 13, ch, ch)
    # cushion
    c.ellipse(16, 25, 5, 2, P["yellow"][1])
    c.put(17, 24, P["yellow"][0])
    # feet
    for fx in (5, 25):
        c.rect(fx, 36, 2, 2, P["wood_dark"][1])
    return finish(P, c, (16, 37.5, 13, 2.4))


def deco_potion_brewing(P):
    """A grand shelf of display potions under a painted sign."""
    c = Canvas(32, 44)
    wd = P["wood"]
    box(c, 3, 12, 26, 3, 28, P["oak"], wd)
    for yy in (20, 29, 38):
        for xx in range(4, 28):
            c.put(xx, yy, wd[3])
            c.put(xx, yy - 1, wd[0])
    cols = [("red", "blue", "yellow"), ("green", "purple", "orange")]
    for row, yb in enumerate((18, 27)):
        for i, col in enumerate(cols[row]):
            x = 7 + i * 7
            c.rect(x, yb - 4, 5, 5, P[col][1])
            c.rect(x, yb - 4, 5, 1, P[col][0])
            c.put(x + 3, yb - 3, P["white"][0])
            c.rect(x + 1, yb - 6, 3, 2, P["glass"][1])
            c.rect(x + 1, yb - 7, 3, 1, P["wood"][0])
    # a big cauldron on the bottom shelf
    c.ellipse(16, 34, 7, 3.6, P["coal"][1])
    c.ellipse(16, 31.5, 6, 1.4, P["green"][0])
    c.put(14, 31, P["white"][0])
    # the sign on top
    box(c, 5, 5, 22, 2, 6, P["gold"], P["gold"])
    for xx in range(8, 25, 3):
        c.put(xx, 9, P["red"][2])
    return finish(P, c, (16, 41, 14, 2.4))


def golden_cauldron(P):
    """The gift's cauldron: a round golden pot on three short legs, brimming with a shining brew."""
    c = Canvas(32, 40)
    g, ir = P["gold"], P["iron"]
    # three stubby legs under the belly
    for x in (8, 15, 22):
        c.rect(x, 33, 3, 4, g[3])
        c.put(x, 33, g[2])
    # the belly: a wide ellipse, lit from the upper left, darker towards the floor
    c.ellipse(16, 25, 12, 9, g[2])
    c.ellipse(15, 24, 10, 7.5, g[1])
    c.ellipse(12, 21, 4.5, 3, g[0])
    for x in range(6, 27):
        c.put(x, 31, g[3])
        c.put(x, 32, g[3] if 8 <= x <= 24 else c.get(x, 32))
    # an engraved band round the middle with small studs
    c.hline(5, 27, 26, g[3])
    for x in range(7, 27, 4):
        c.put(x, 27, g[0])
    # the rim: a thick gold lip, the brew glowing inside it
    c.ellipse(16, 15.5, 12.5, 3.6, g[3])
    c.ellipse(16, 15, 11.5, 3, g[1])
    c.ellipse(16, 15.5, 9.5, 2.2, P["purple"][1])
    c.ellipse(15, 15, 6, 1.3, P["purple"][0])
    # bubbles rising from the brew
    for x, y in ((12, 14), (19, 15), (16, 11), (21, 9)):
        c.put(x, y, P["white"][0])
    c.put(13, 10, P["purple"][0])
    # ring handles on both sides
    for x in (3, 28):
        c.ring(x, 20, 2.6, 1.2, ir[1])
    res = finish(P, c, (16, 36.5, 13, 2.4))
    sparkles(res, P, [(6, 10), (26, 6), (27, 29)], g[0])
    return res


def deco_lower_enemy_spawn_ghosts(P):
    """A warding lantern with a steady golden flame."""
    c = Canvas(32, 44)
    ir = P["iron"]
    for yy in range(18, 41):
        c.put(15, yy, ir[2])
        c.put(16, yy, ir[1])
    c.rect(11, 40, 10, 2, ir[2])
    lan = Canvas(32, 44)
    lan.rect(11, 6, 10, 13, P["fire"][0][:3] + (255,))
    lan.rect(13, 8, 6, 9, P["fire"][1])
    lan.rect(15, 10, 2, 5, P["white"][0])
    for yy in range(6, 19):
        lan.put(11, yy, ir[1])
        lan.put(20, yy, ir[0])
        lan.put(15 + (1 if yy % 2 else 0), yy, lan.get(15, yy))
    lan.rect(10, 4, 12, 2, ir[1])
    lan.rect(12, 2, 8, 2, ir[2])
    lan.rect(10, 19, 12, 2, ir[1])
    lan.put(15, 1, ir[0])
    lan.put(16, 1, ir[0])
    c.blit(lan, 0, 0)
    out = finish(P, c, (16, 41.5, 8, 2))
    glow = Canvas(32, 44)
    soft_glow(glow, 16, 12, 15, 12, P["fire"][0], P["fire"][2], peak=120)
    res = Canvas(32, 44)
    res.blit(glow, 0, 0)
    res.blit(out, 0, 0)
    sparkles(res, P, [(5, 6), (27, 16)], P["fire"][0])
    return res


def deco_lower_enemy_spawn_slimes(P):
    """A barrel of salt with a scoop: slimes keep away from it."""
    c = Canvas(32, 40)
    wd = P["wood"]
    cylinder(c, 16, 15, 10, 3.2, 18, wd)
    for yy in (19, 30):
        for xx in range(6, 27):
            if c.get(xx, yy)[3]:
                c.put(xx, yy, P["iron"][1] if xx < 22 else P["iron"][0])
    c.ellipse(16, 15, 8.6, 2.2, P["white"][0])
    c.ellipse(15, 14.6, 5, 1.2, P["cream"][0])
    for xx, yy in ((12, 15), (19, 16), (16, 14)):
        c.put(xx, yy, P["cream"][1])
    # scoop
    c.rect(20, 10, 5, 3, P["silver"][1])
    for i in range(5):
        c.put(19 - i, 11 - i // 2, P["wood"][1])
    # label
    c.rect(12, 22, 8, 5, P["paper"][0])
    c.rect(14, 24, 4, 1, P["sky"][2])
    return finish(P, c, (16, 36.5, 11, 2.4))


def deco_lower_enemy_spawn_thieves(P):
    """A watchful owl on a perch: no thief likes to be seen."""
    c = Canvas(32, 44)
    wd = P["wood"]
    for yy in range(26, 41):
        c.put(15, yy, wd[2])
        c.put(16, yy, wd[1])
    c.rect(10, 40, 12, 2, wd[2])
    c.rect(8, 25, 16, 2, wd[1])
    ow = Canvas(32, 44)
    br = P["brown"]
    ow.ellipse(16, 18, 7, 8, br[1])
    shade(ow, br[1], br, light=(1, -1), depth=2)
    ow.ellipse(16, 20, 4, 5, P["cream"][1])
    for yy in range(17, 25, 2):
        ow.put(15, yy, P["cream"][2])
        ow.put(17, yy + 1, P["cream"][2])
    # ear tufts
    ow.put(10, 9, br[2])
    ow.put(11, 10, br[2])
    ow.put(22, 9, br[1])
    ow.put(21, 10, br[1])
    # big eyes
    for ex in (13, 19):
        ow.ellipse(ex, 14, 2.6, 2.6, P["yellow"][0])
        ow.put(ex, 14, P["outline"][0])
        ow.put(ex - 1, 14, P["outline"][0])
        ow.put(ex, 13, P["outline"][0])
    ow.put(16, 16, P["orange"][1])
    ow.put(16, 17, P["orange"][2])
    ow.rect(13, 25, 2, 1, P["orange"][1])
    ow.rect(18, 25, 2, 1, P["orange"][1])
    c.blit(ow, 0, 0)
    return finish(P, c, (16, 41.5, 8, 2))


DECORATION_DRAWERS = {
    "tips": deco_tips, "gold_at_end": deco_gold_at_end,
    "faster_customers": deco_faster_customers, "faster_plants": deco_faster_plants,
    "faster_candy": deco_faster_candy, "longer_stay_customers": deco_longer_stay_customers,
    "potion_brewing": deco_potion_brewing, "lower_enemy_spawn_ghosts": deco_lower_enemy_spawn_ghosts,
    "lower_enemy_spawn_slimes": deco_lower_enemy_spawn_slimes,
    "lower_enemy_spawn_thieves": deco_lower_enemy_spawn_thieves,
}


def ruin_of(P, c, seed):
    """The locked look of a decoration: greyed and dusty, cracked, with rubble and a cobweb."""
    out = Canvas(c.w, c.h)
    st = P["stone"]
    for yy in range(c.h):
        for xx in range(c.w):
            p = c.get(xx, yy)
            if not p[3]:
                continue
            g = (p[0] * 30 + p[1] * 59 + p[2] * 11) // 100
            q = mix((g, g, g, p[3]), st[2][:3] + (p[3],), 0.35)
            # the top crumbles away
            if hash2(xx // 2, yy // 2, seed + 40) < 0.25 and yy < c.h - 14:
                continue
            out.put(xx, yy, q)
    # cracks
    x, y = 12 + seed % 6, c.h - 24
    for i in range(9):
        out.put(x, y + i, P["outline"][0]) if out.opaque(x, y + i) else None
        x += 1 if hash2(i, seed, 9) < 0.5 else -1
    # rubble and a cobweb
    for k in range(7):
        rx = 5 + int(hash2(k, seed, 3) * 22)
        ry = c.h - 6 + int(hash2(k, seed, 4) * 3)
        out.rect(rx, ry, 2, 2, st[1] if k % 2 else st[2])
        out.put(rx + 1, ry, st[0])
    # a cobweb spun in the object's upper right corner
    box_ = out.bbox()
    if box_:
        x0, y0, x1, y1 = box_
        web = P["white"][0][:3] + (150,)
        wx, wy = x1 - 1, y0 + 1
        pts = [(wx - i, wy) for i in range(7)] + [(wx, wy + i) for i in range(7)]
        pts += [(wx - i, wy + i) for i in range(6)]
        for r in (3, 5):
            pts += [(wx - r + k, wy + k) for k in range(r + 1)]
        for x, y in pts:
            if out.opaque(x, y):
                out.blend(x, y, web)
    return out


def rubble(P):
    """A heap of broken boards and stones where a locked station will stand."""
    c = Canvas(32, 32)
    st, wd = P["stone"], P["wood"]
    for k, (x, y, w, h) in enumerate(((6, 20, 7, 5), (13, 18, 8, 6), (20, 21, 6, 4), (10, 24, 6, 3),
                                      (17, 24, 7, 3))):
        c.rect(x, y, w, h, st[1] if k % 2 else st[2])
        c.hline(x, x + w - 1, y, st[0])
    for i in range(12):
        c.put(5 + i, 16 + i // 3, wd[1])
        c.put(5 + i, 17 + i // 3, wd[2])
    for i in range(8):
        c.put(24 - i, 14 + i, wd[0])
        c.put(25 - i, 14 + i, wd[1])
    return finish(P, c, (16, 27.5, 12, 2.4))


# ---- crystal sphere --------------------------------------------------------------------------------------
def crystal_sphere(P):
    """A crystal ball (tinted with the next customer's wish) on a golden claw stand."""
    t = P["tint"]
    fill = Canvas(32, 40)
    line = Canvas(32, 40)
    cx, cy, r = 16, 17, 8.5
    for yy in range(40):
        for xx in range(32):
            dx, dy = xx + 0.5 - cx, yy + 0.5 - cy
            d = (dx * dx + dy * dy) ** 0.5
            if d <= r:
                col = t[1]
                if d > r - 1.5 and (dx < 0 or dy > 0):
                    col = t[3]
                elif dx - dy < -5:
                    col = t[2]
                elif d < 3.5 and dx > -1:
                    col = t[0]
                fill.put(xx, yy, col)
    # swirls of mist inside
    for i in range(18):
        a = i * 0.35
        x = cx + math.cos(a) * (2 + i * 0.25)
        y = cy + math.sin(a) * (1.5 + i * 0.18)
        fill.put(int(x), int(y), t[0])
    g = P["gold"]
    # stand: claws and a round base
    line.ellipse(16, 31, 8, 2.6, g[2])
    line.ellipse(16, 30.4, 7, 1.8, g[1])
    box(line, 9, 31, 14, 1, 5, g, g)
    for x, y in ((9, 24), (9, 25), (10, 26), (10, 27), (11, 28), (22, 24), (22, 25), (21, 26),
                 (21, 27), (20, 28), (16, 27), (16, 28)):
        line.put(x, y, g[1] if x > 16 else g[2])
    for x, y in ((12, 12), (13, 11), (12, 13), (14, 11)):
        line.put(x, y, P["white"][0])
    line.put(20, 21, P["white"][0][:3] + (200,))
    fill, line = pair_finish(P, fill, line, (16, 36.5, 9, 2))
    # a soft halo round the ball, in the untinted layer and only outside the ball and stand
    halo = Canvas(32, 40)
    soft_glow(halo, cx, cy, 14, 13, P["white"][0], P["ghost"][2], peak=110)
    halo.map(lambda x, y, p: (0, 0, 0, 0) if fill.get(x, y)[3] or line.get(x, y)[3] > 120
             or y > 27 else p)
    out = Canvas(32, 40)
    out.blit(halo, 0, 0)
    out.blit(line, 0, 0)
    return fill, out
