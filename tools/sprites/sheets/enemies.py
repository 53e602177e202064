"""enemies.png: thief, ghost and slime, each normal and elite, with the frames
idle1, idle2, walk1, walk2, steal, flee; and the ghost's curse effect.

The movement code's frame array is [idle1, idle2, walk1, walk2]; steal is the action
pose (the thief grabs, the ghost swoops with a 'boo', the slime gulps) and flee the
pose when driven off. Slimes are tinted by the game: each slime frame is a _fill
(greyscale) and an _outline (eyes, shine, the elite's crown) sprite.
"""
from pixel.atlas import Sheet
from pixel.canvas import Canvas, mix, outline_around, shade
from . import people
from .people import Look

FRAMES = ["idle1", "idle2", "walk1", "walk2", "steal", "flee"]
FEET = (0.5, people.FEET_Y / people.H)

THIEF = Look(skin="skin_pale", hair="none", hair_col="hair_black", garment="coat", main="plum",
             trim="plum", shirt="night", trousers="night", shoes="outline", hat="hood",
             hat_col="night", hat_trim="plum", belt="leather", extras=("mask", "sack"))
THIEF_ELITE = Look(skin="skin_pale", hair="none", hair_col="hair_black", garment="coat",
                   main="red", trim="gold", shirt="night", trousers="night", shoes="outline",
                   hat="hood", hat_col="red", hat_trim="gold", belt="outline",
                   extras=("mask", "glow", "big_sack"), garment_detail="buttons")

# thief frame -> (people pose, facial expression)
THIEF_POSES = [(0, "sly"), (1, "sly"), (2, "sly"), (3, "sly"), (4, None), (5, "scared")]


def build(P):
    sheet = Sheet("enemies", width=512)
    for elite, look in ((False, THIEF), (True, THIEF_ELITE)):
        base = "enemy_thief_elite" if elite else "enemy_thief"
        for name, (pose, expr) in zip(FRAMES, THIEF_POSES):
            c = people.composite(P, look, pose, expr)
            if name == "steal":
                sparkle(P, c, 25, 24)
            if name == "flee":
                sweat(P, c, 8, 14)
            sheet.add("%s_%s" % (base, name), c, FEET)
    for elite in (False, True):
        base = "enemy_ghost_elite" if elite else "enemy_ghost"
        for i, name in enumerate(FRAMES):
            sheet.add("%s_%s" % (base, name), ghost(P, i, elite), (0.5, 44 / 48))
    for elite in (False, True):
        base = "enemy_slime_elite" if elite else "enemy_slime"
        for i, name in enumerate(FRAMES):
            fill, line = slime(P, i, elite)
            sheet.add("%s_%s_fill" % (base, name), fill, (0.5, 1.0 - 1 / fill.h))
            sheet.add("%s_%s_outline" % (base, name), line, (0.5, 1.0 - 1 / fill.h))
    for i in range(3):
        sheet.add("enemy_curse%d" % (i + 1), curse(P, i))
    return sheet


def sparkle(P, c, x, y):
    w = P["white"][0]
    for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
        c.put(x + dx, y + dy, w)
    c.put(x + 2, y, P["yellow"][0])
    c.put(x, y - 2, P["yellow"][0])


def sweat(P, c, x, y):
    wt = P["water"]
    for dx, dy, col in ((0, 0, wt[0]), (0, 1, wt[1]), (-1, 1, wt[1]), (0, 2, wt[2]), (-1, 2, wt[1])):
        c.put(x + dx, y + dy, col)
    c.put(x + 2, y - 3, wt[1])
    c.put(x + 2, y - 2, wt[2])


# ---- ghost -----------------------------------------------------------------------------------------
GHOST_BODY = """
    .......aaaaa.......
    .....aaaaaaaaa.....
    ....aaaaaaaaaaaa...
    ...aaaaaaaaaaaaaa..
    ..aaaaaaaaaaaaaaaa.
    ..aaaaaaaaaaaaaaaa.
    .aaaaaaaaaaaaaaaaaa
    .aaaaaaaaaaaaaaaaaa
    .aaaaaaaaaaaaaaaaaa
    .aaaaaaaaaaaaaaaaaa
    .aaaaaaaaaaaaaaaaaa
    aaaaaaaaaaaaaaaaaaa
    aaaaaaaaaaaaaaaaaaa
    aaaaaaaaaaaaaaaaaaa
    aaaaaaaaaaaaaaaaaaa
    aaaaaaaaaaaaaaaaaaa
    aaaaaaaaaaaaaaaaaaa
    aaaaaaaaaaaaaaaaaaa
    aaaaaaaaaaaaaaaaaaa
    """
# the wavy hem, two phases
GHOST_HEMS = ["""
    aaaaaaaaaaaaaaaaaaa
    aaa.aaaaa.aaaa.aaaa
    .a...aaa...aa...aa.
    ......a.........a..
    """, """
    aaaaaaaaaaaaaaaaaaa
    aaaaa.aaaa.aaaaa.aa
    aaa...aa....aaa...a
    .a.....a.....a.....
    """]


def ghost(P, frame, elite):
    """A floating sheet ghost facing right. Frames: 0/1 idle (bob and hem wave),
    2/3 drifting (leaning forward, a trailing wisp), 4 'boo' (arms out, mouth open),
    5 fleeing (squeezed, fading, eyes shut)."""
    ramp = P["ghost"] if not elite else [P["teal"][0], mix(P["teal"][0], P["sky"][1], 0.5),
                                         P["teal"][1], P["teal"][2]]
    bob = [0, 1, 0, 1, -1, 2][frame]
    c = Canvas(32, 48)
    body = Canvas(32, 48)
    x0, y0 = 6, 14 + bob
    body.grid(GHOST_BODY, {"a": ramp[1]}, x0, y0)
    body.grid(GHOST_HEMS[frame % 2 if frame < 4 else 0], {"a": ramp[1]}, x0, y0 + 19)
    if frame in (2, 3):
        # drifting: a wisp trails behind
        body.grid("""
            ..aa
            aaaa
            .aaa
            ..a.
            """, {"a": ramp[1]}, x0 - 4, y0 + 15 + (frame - 2))
    if frame == 4:
        # arms thrown out
        body.grid("""
            aaa...................aaa
            aaaa.................aaaa
            .aaa.................aaa.
            """, {"a": ramp[1]}, x0 - 3, y0 + 9)
    shade(body, ramp[1], ramp, light=(1, -1), depth=2)
    if frame == 5:
        body.map(lambda x, y, p: p[:3] + (150,) if (x + y) % 2 == 0 else p[:3] + (200,))
    body.outline(P["outline"][0] if not elite else P["teal"][3], blend_with=0.6)
    c.blit(body, 0, 0)
    o = P["outline"][0]
    ex, ey = x0 + 10, y0 + 6
    if frame == 5:
        for dx, dy in ((0, 0), (1, 1), (0, 2), (4, 0), (5, 1), (4, 2)):
            c.put(ex + dx - 1, ey + dy, o)
    else:
        for dx in (0, 5):
            c.rect(ex + dx, ey, 2, 3, o)
            c.put(ex + dx + 1, ey, P["white"][0])
    # mouth
    if frame == 4:
        c.rect(ex + 2, ey + 5, 3, 3, o)
        c.put(ex + 3, ey + 7, P["red"][1])
    elif frame != 5:
        c.put(ex + 3, ey + 5, o)
        c.put(ex + 4, ey + 5, o)
    blush = P["pink"][1] if not elite else P["purple"][0]
    c.put(ex - 1, ey + 4, blush)
    c.put(ex + 7, ey + 4, blush)
    if elite:
        # a crown and a little lantern glow mark the elite ghost
        cr = Canvas(32, 48)
        cr.grid("""
            t..t..t
            tt.tt.t
            tTTTTTt
            TTTTTTT
            """, {"t": P["gold"][0], "T": P["gold"][1]}, x0 + 7, y0 - 3)
        cr.put(x0 + 10, y0 - 1, P["red"][1])
        cr.outline(P["outline"][0])
        c.blit(cr, 0, 0)
    # a faint shadow on the floor shows it floats
    sh = P["shadow"][0][:3] + (60,)
    c.ellipse(16, 44.5, 7 - bob * 0.5, 1.8, sh)
    return c


# ---- slime ----------------------------------------------------------------------------------
# (width, height) of the blob's body per frame: idle, idle squash, stretch, squash, gulp, melt
SLIME_SHAPES = [(18, 13), (20, 11), (15, 16), (21, 10), (20, 14), (24, 7)]


def slime(P, frame, elite):
    W, H = (40, 38) if elite else (32, 28)
    bw, bh = SLIME_SHAPES[frame]
    if elite:  # the elite is a head taller and half again as wide, with a spiked crest
        bw, bh = bw + 9, bh + 6
    t = P["tint"]
    fill = Canvas(W, H)
    cx = W / 2
    base = H - 2
    # a dome: a half ellipse on top of a flat-ish bottom
    for y in range(base - bh, base + 1):
        for x in range(W):
            dx = (x + 0.5 - cx) / (bw / 2)
            dy = (y + 0.5 - base) / bh
            if dy <= 0:
                inside = dx * dx + dy * dy <= 1.0
            else:
                inside = abs(dx) <= 1.0 - dy * 0.3
            if y >= base - 1:
                inside = inside and abs(dx) <= 0.92
            if inside:
                fill.put(x, y, t[1])
    if elite:
        # spikes along the crest, so the elite's outline differs from a slime's at a glance
        top = base - bh
        for k, (off, tall) in enumerate(((-0.55, 4), (-0.2, 6), (0.2, 6), (0.55, 4))):
            sx = int(cx + off * bw / 2)
            # the dome's surface under this spike
            sy = top + int(bh * (1 - (1 - min(1.0, (off * 1.0) ** 2)) ** 0.5)) + 1
            for j in range(tall):
                half = (tall - j) // 2
                for x in range(sx - half, sx + half + 1):
                    fill.put(x, sy - j, t[1])
    # shading: bright top-right, darker lower-left and underside
    for y in range(H):
        for x in range(W):
            if not fill.opaque(x, y):
                continue
            if not fill.opaque(x, y + 1) or not fill.opaque(x, y + 2):
                fill.put(x, y, t[3])
            elif not fill.opaque(x - 1, y) or not fill.opaque(x - 2, y):
                fill.put(x, y, t[2])
            elif not fill.opaque(x, y - 1):
                fill.put(x, y, t[0])
    if frame == 5:  # melting: puddle drips
        for x in (int(cx) - 9, int(cx) + 8):
            fill.put(x, base, t[2])
    line = Canvas(W, H)
    o = P["outline"][0]
    wh = P["white"][0]
    top = base - bh
    ex = int(cx) + 1
    ey = top + max(3, bh // 3)
    if frame == 5:
        # sad, squeezed eyes
        for dx in (0, 5):
            line.put(ex + dx - 2, ey, o)
            line.put(ex + dx - 1, ey + 1, o)
            line.put(ex + dx, ey + 1, o)
    else:
        for dx in (0, 5):
            h = 3 if frame != 3 else 2
            # googly eyes: white with a dark pupil, readable on any slime colour
            for j in range(h):
                line.put(ex + dx - 2, ey + j, wh)
                line.put(ex + dx - 1, ey + j, o if j else wh)
                line.put(ex + dx, ey + j, o)
            line.put(ex + dx - 1, ey, wh)
    if frame == 4:  # a wide open gulp
        for x in range(ex - 1, ex + 6):
            line.put(x, ey + 4, o)
            line.put(x, ey + 5, o)
        for x in range(ex, ex + 5):
            line.put(x, ey + 6, o)
        line.put(ex + 2, ey + 5, P["red"][1])
        line.put(ex + 3, ey + 5, P["red"][1])
    elif frame != 5:
        line.put(ex + 2, ey + 4, o)
        line.put(ex + 3, ey + 4, o)
        if elite:  # a wide grin with fangs
            for x in range(ex - 1, ex + 7):
                line.put(x, ey + 4, o)
            line.put(ex - 2, ey + 3, o)
            line.put(ex + 7, ey + 3, o)
            line.put(ex, ey + 5, wh)
            line.put(ex + 5, ey + 5, wh)
    if elite and frame != 5:  # angry brows
        for dx in (0, 5):
            line.put(ex + dx - 2, ey - 2, o)
            line.put(ex + dx - 1, ey - 1, o)
            line.put(ex + dx, ey - 1, o)
    # shine
    sx = int(cx - bw / 2) + 3
    sy = top + 2
    for dx, dy in ((0, 1), (1, 0), (2, 0), (0, 2)):
        line.put(sx + dx, sy + dy, wh[:3] + (230,))
    if elite:
        line.grid("""
            t...t...t
            tt.ttt.tt
            ttTTtTTtt
            TTTTTTTTT
            TTTTTTTTT
            """, {"t": P["gold"][0], "T": P["gold"][1]}, int(cx) - 4, top - 10)
        line.put(int(cx), top - 7, P["red"][1])
        line.put(int(cx) - 3, top - 6, P["teal"][1])
        line.put(int(cx) + 3, top - 6, P["teal"][1])
    outline_around(line, [fill, line], o)
    return fill, line


# ---- curse -------------------------------------------------------------------------------------
def curse(P, phase):
    """A purple swirl with a few stars that circles a cursed player's head; 3 frames."""
    import math
    c = Canvas(28, 18)
    pr = P["purple"]
    for i in range(26):
        a = i * 0.42 + phase * 2.1
        r = 2 + i * 0.26
        x = 14 + math.cos(a) * r * 1.5
        y = 9 + math.sin(a) * r * 0.8
        col = pr[0] if i > 18 else (pr[1] if i > 8 else pr[2])
        c.put(int(round(x)), int(round(y)), col)
    for k in range(3):
        a = phase * 2.1 + k * 2.094
        x = int(round(14 + math.cos(a) * 9))
        y = int(round(9 + math.sin(a) * 5))
        st = P["yellow"][0] if k != 1 else P["pink"][0]
        for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
            c.put(x + dx, y + dy, st)
    c.outline(P["night"][2][:3] + (200,))
    return c
