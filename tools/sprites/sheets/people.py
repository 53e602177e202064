"""People: the paper-doll drawing shared by the player characters and the customers.

A person is a Look (skin, hair, clothes, hat, extras). render() draws one of four
frames facing right in a 32 x 48 cell, as two layers: the body (skin, hair, eyes,
undershirt, trousers, shoes) and the clothing (outer garment, sleeves, hat, extras).

Frames: 0 standing, 1 second idle frame (breath: head and chest sink a pixel),
2 and 3 walking (legs apart, arms swinging the other way, the body a pixel lower so it
bobs as the walk passes through the standing frame).
The feet touch the ground at row 46.
"""
from pixel.canvas import Canvas, CLEAR, mix, shade

W, H = 32, 48
FEET_Y = 46
HX, HY = 10, 13          # top-left of the head's inner area (12 x 11)

# ---- the head (shared) -------------------------------------------------------
# s skin, S skin shadow, l skin light, e eye, b blush, n nose tip
HEAD = """
..llllllll..
.lssssssssl.
lssssssssssl
ssssssssssss
ssssssssssss
ssssssessses
ssssssessses
Ssssssssssbsn
SSssssssssss
.SSsssssss..
...SSSSSS...
"""
# a few faces: the eyes and mouth drawn over the head
FACES = {
    "plain": [],
    "smile": [("m", 10, 8)],
    "glasses": [],
    "closed": [],
}

# ---- hair styles -----------------------------------------------------------------
# grids are placed relative to the head's inner area; (ox, oy) is the grid's origin.
# 'back' is drawn behind the head and body, 'front' over the head.
# h light, H base, k dark
HAIR = {
    "short": {"front": (-1, -2, """
        ...hhhhhhh....
        .hhhhhhhhhhh..
        hhhhhhhhhhhhh.
        HhhhhhhhhhhhhH
        HHHHHHHHHHHHHH
        HHHHHHkHH.kHH.
        HHHHk.........
        HHHk..........
        HHk...........
        .k............
        """)},
    "bob": {"front": (-2, -2, """
        ....hhhhhhh....
        ..hhhhhhhhhhh..
        .hhhhhhhhhhhhh.
        hhHhhhhhhhhhhhH
        HHHHHHHHHHHHHHH
        HHHHHHHHkHHkHHk
        HHHHHHk.....k..
        HHHHHk.........
        HHHHHk.........
        HHHHHk.........
        kHHHHk.........
        kHHHk..........
        .kkk...........
        """)},
    "long": {"front": (-2, -2, """
        ....hhhhhhh....
        ..hhhhhhhhhhh..
        .hhhhhhhhhhhhh.
        hhhhhhhhhhhhhhH
        HHHHHHHHHHHHHHH
        HHHHHHkHHHkHHHH
        HHHHHk.....kHH.
        HHHHk.......kH.
        HHHHk..........
        HHHHk..........
        HHHHk..........
        HHHk...........
        """), "back": (-3, 6, """
        .HHHH.....
        HHHHHH....
        HHHHHH....
        HHHHHk....
        HHHHHk....
        HHHHk.....
        HHHHk.....
        HHHk......
        kHHk......
        .kk.......
        """)},
    "ponytail": {"front": (-1, -2, """
        ...hhhhhhh....
        .hhhhhhhhhhh..
        hhhhhhhhhhhhh.
        HhhhhhhhhhhhhH
        HHHHHHHHHHHHHH
        HHHHHHkHHkHHH.
        HHHHk.........
        HHHk..........
        HHk...........
        .k............
        """), "back": (-6, 0, """
        ..hh....
        .hHHH...
        hHHHH...
        HHHH....
        HHHk....
        HHHk....
        .HHk....
        .HHk....
        ..Hk....
        ..k.....
        """)},
    "bun": {"front": (-1, -5, """
        .....hhh......
        ....hhHHh.....
        ....HHHHk.....
        ...hhhhhhh....
        .hhhhhhhhhhh..
        hhhhhhhhhhhhh.
        HhhhhhhhhhhhH.
        HHHHHHHHHHHHHH
        HHHHHHHkHHHk..
        HHHHk.........
        HHHk..........
        HHk...........
        .k............
        """)},
    "spiky": {"front": (-2, -4, """
        .....h...h.....
        ....hh..hh..h..
        ..h.hhh.hhhhh..
        ..hhhhhhhhhhh..
        .hhhhhhhhhhhhhh
        hhhhhhhhhhhhhhH
        HHHHHHHHHHHHHHH
        HHHHHHHHHkHHkHH
        .HHHHk.......H.
        HHHHk..........
        .HHk...........
        .Hk............
        """)},
    "curly": {"front": (-3, -4, """
        .....hh.hh......
        ...hhhhhhhhhh...
        ..hhhhhhhhhhhh..
        .hhhhhhhhhhhhhh.
        hhhhhhhhhhhhhhhh
        HhhHhhHhhHhhHhhH
        HHHHHHHHHHHHHHHH
        HHHHHHHHkHHHkHHk
        HHHHHHk.......k.
        HHHHHk..........
        HHHHHk..........
        kHHHHk..........
        .kHHk...........
        ..kk............
        """)},
    "swept": {"front": (-1, -3, """
        ......hhhh....
        ...hhhhhhhhh..
        .hhhhhhhhhhhh.
        hhhhhhhhhhhhhh
        HhhhhhhhhhhhHH
        HHHHHHHHHHHHHk
        HHHHHHHHHHkHk.
        HHHHk..k......
        HHHk..........
        HHk...........
        .k............
        """)},
    "twintails": {"front": (-1, -2, """
        ...hhhhhhh....
        .hhhhhhhhhhh..
        hhhhhhhhhhhhh.
        HhhhhhhhhhhhhH
        HHHHHHHHHHHHHH
        HHHHHkHHHkHHH.
        HHHHk.........
        HHHk..........
        HHk...........
        .k............
        """), "back": (-5, 2, """
        .hh.....
        hHHH....
        HHHH....
        HHHk....
        HHHk....
        .HHk....
        .HHk....
        .Hk.....
        ..k.....
        """)},
    "bald": {"front": (-2, 2, """
        .hh..........
        hHHh.........
        HHHHk........
        HHHHk........
        HHHk.........
        kHk..........
        .k...........
        """)},
    "braid": {"front": (-1, -2, """
        ...hhhhhhh....
        .hhhhhhhhhhh..
        hhhhhhhhhhhhh.
        HhhhhhhhhhhhhH
        HHHHHHHHHHHHHH
        HHHHHHHkHHkHH.
        HHHHk.........
        HHHk..........
        HHk...........
        .k............
        """), "back": (-3, 7, """
        .HH...
        hHHk..
        .Hk...
        hHHk..
        .Hk...
        hHHk..
        .Hk...
        .hh...
        """)},
}


# ---- poses -------------------------------------------------------------------------
# per frame: head/chest offset, arm (list of (x, y) sleeve pixels ending in the hand),
# legs: (back leg top x, back foot x, back foot lift, front leg top x, front foot x, lift)
POSES = [
    {"dy": 0, "arm": "down", "legs": (13, 12, 0, 16, 16, 0)},
    {"dy": 1, "arm": "down", "legs": (13, 12, 0, 16, 16, 0)},
    {"dy": 1, "arm": "back", "legs": (12, 10, 1, 17, 18, 0)},
    {"dy": 1, "arm": "fwd", "legs": (17, 18, 0, 12, 10, 1)},
    # extra poses used by enemies: 4 reaching out to grab, 5 running away
    {"dy": 0, "arm": "reach", "legs": (12, 10, 1, 17, 18, 0)},
    {"dy": 1, "arm": "back", "legs": (17, 19, 1, 12, 9, 1)},
]

ARMS = {
    # sleeve pixels (x, y) from the shoulder down; the last row is the hand
    "down": {"sleeve": [(x, y) for y in range(26, 32) for x in (15, 16, 17)],
             "hand": [(15, 32), (16, 32), (17, 32), (16, 33), (17, 33)]},
    "back": {"sleeve": [(15, 26), (16, 26), (17, 26), (14, 27), (15, 27), (16, 27), (14, 28), (15, 28),
                        (16, 28), (13, 29), (14, 29), (15, 29), (13, 30), (14, 30), (15, 30)],
             "hand": [(12, 31), (13, 31), (14, 31), (12, 32), (13, 32)]},
    "reach": {"sleeve": [(15, 26), (16, 26), (17, 26)] + [(x, y) for y in (27, 28, 29)
                                                           for x in range(15, 21)],
              "hand": [(21, 27), (22, 27), (21, 28), (22, 28), (23, 28), (21, 29), (22, 29)]},
    "fwd": {"sleeve": [(15, 26), (16, 26), (17, 26), (16, 27), (17, 27), (18, 27), (16, 28), (17, 28),
                       (18, 28), (17, 29), (18, 29), (19, 29), (17, 30), (18, 30), (19, 30)],
            "hand": [(18, 31), (19, 31), (20, 31), (19, 32), (20, 32)]},
}

TORSO_TOP, TORSO_BOT = 25, 35       # chest rows
TORSO_X0, TORSO_X1 = 12, 19
LEG_TOP, LEG_BOT = 36, 42
SHOE_Y = 43                         # shoes take rows 43-44, outline row 45


class Look:
    """What a person wears. Ramps are palette names; kinds are keys of the tables here."""

    def __init__(self, skin="skin_pale", hair="short", hair_col="hair_brown", eyes="outline",
                 shirt="cream", trousers="brown", shoes="leather", garment="tunic",
                 main="green", trim="cream", belt="leather", hat=None, hat_col="red",
                 hat_trim="gold", extras=(), garment_detail=None, sleeves=True):
        self.skin, self.hair, self.hair_col, self.eyes = skin, hair, hair_col, eyes
        self.shirt, self.trousers, self.shoes = shirt, trousers, shoes
        self.garment, self.main, self.trim, self.belt = garment, main, trim, belt
        self.hat, self.hat_col, self.hat_trim = hat, hat_col, hat_trim
        self.extras = tuple(extras)
        self.garment_detail = garment_detail
        self.sleeves = sleeves


def shadow(P):
    """The soft oval a person casts on the floor (players and customers alike)."""
    c = Canvas(24, 8)
    sh = P["shadow"][0]
    c.ellipse(12, 4, 11, 3.6, sh[:3] + (70,))
    c.ellipse(12, 4, 8, 2.6, sh[:3] + (100,))
    return c


def ramp(P, name):
    """A ramp of at least four tones (single colours are repeated)."""
    r = P[name]
    return [r[min(i, len(r) - 1)] for i in range(4)]


def _outlined(part, P, strength=0.72):
    part.outline(P["outline"][0], blend_with=strength)
    return part


def _grid_part(text, legend, x, y):
    c = Canvas(W, H)
    c.grid(text, legend, x, y)
    return c


def hair_legend(P, look):
    r = ramp(P, look.hair_col)
    return {"h": r[0], "H": r[1], "k": r[2], "K": r[3]}


# ---- body layer ------------------------------------------------------------------------
def draw_legs(P, look, pose):
    bx, bfx, blift, fx, ffx, flift = pose["legs"]
    layer = Canvas(W, H)
    tr = ramp(P, look.trousers)
    sh = ramp(P, look.shoes)
    for leg, (top_x, foot_x, lift, front) in enumerate([(bx, bfx, blift, False), (fx, ffx, flift, True)]):
        part = Canvas(W, H)
        bot = LEG_BOT - lift
        for y in range(LEG_TOP, bot + 1):
            t = (y - LEG_TOP) / max(1, bot - LEG_TOP)
            x = int(round(top_x + (foot_x - top_x) * t))
            part.put(x, y, tr[1] if front else tr[2])
            part.put(x + 1, y, tr[1] if front else tr[2])
            if front:
                part.put(x + 1, y, tr[0] if y < LEG_TOP + 2 else tr[1])
        sy = SHOE_Y - lift
        for i in range(4):
            part.put(foot_x + i - (0 if front or not lift else 1), sy, sh[1] if front else sh[2])
            part.put(foot_x + i - (0 if front or not lift else 1), sy + 1, sh[2] if front else sh[3])
        part.put(foot_x + 1, sy, sh[0] if front else sh[1])
        _outlined(part, P)
        layer.blit(part, 0, 0)
    return layer


def draw_torso_base(P, look, pose):
    """The undershirt the body layer wears under any garment."""
    part = Canvas(W, H)
    dy = pose["dy"]
    r = ramp(P, look.shirt)
    for y in range(TORSO_TOP + dy, TORSO_BOT + 1):
        for x in range(TORSO_X0, TORSO_X1 + 1):
            part.put(x, y, r[1])
    part.put(TORSO_X0, TORSO_TOP + dy, CLEAR)
    part.put(TORSO_X1, TORSO_TOP + dy, CLEAR)
    shade(part, r[1], r, light=(1, -1), depth=1)
    _outlined(part, P)
    return part


def draw_head(P, look, pose, expr=None):
    dy = pose["dy"]
    sk = ramp(P, look.skin)
    eye = P[look.eyes][0] if look.eyes in P else P["outline"][0]
    legend = {"s": sk[1], "S": sk[2], "l": sk[0], "e": eye, "b": mix(sk[1], P["red"][1], 0.45),
              "n": sk[1], "m": sk[3]}
    back = Canvas(W, H)
    front = Canvas(W, H)
    style = HAIR.get(look.hair, HAIR["short"])
    hl = hair_legend(P, look)
    if "back" in style:
        ox, oy, g = style["back"]
        back.grid(g, hl, HX + ox, HY + oy + dy)
        _outlined(back, P)
    head = Canvas(W, H)
    head.grid(HEAD, legend, HX, HY + dy)
    # ear
    head.put(HX + 3, HY + 5 + dy, sk[2])
    head.put(HX + 3, HY + 6 + dy, sk[2])
    head.put(HX + 4, HY + 6 + dy, sk[2])
    if "short_beard" in look.extras:
        r = ramp(P, look.hair_col)
        head.grid("""
            .....h.......
            .....Hh....hh
            .....HHHHHHHH
            ......HHHHHHk
            .......kHHHk.
            """, {"h": r[0], "H": r[1], "k": r[2]}, HX, HY + 6 + dy)
    if "moustache" in look.extras:
        ml = {"h": ramp(P, look.hair_col)[0], "H": ramp(P, look.hair_col)[1],
              "k": ramp(P, look.hair_col)[2]}
        head.grid("""
            .........hHH.
            .......hHHkHH
            .......kk..kk
            """, ml, HX, HY + 6 + dy)
    if "mask" in look.extras:
        mk = ramp(P, "outline")
        for x in range(HX + 3, HX + 13):
            head.put(x, HY + 5 + dy, mk[0])
            head.put(x, HY + 6 + dy, mk[0])
        head.put(HX + 2, HY + 6 + dy, mk[0])
        head.put(HX + 1, HY + 7 + dy, mk[0])
        for ex in (HX + 6, HX + 10):
            head.put(ex, HY + 5 + dy, P["white"][0])
            head.put(ex, HY + 6 + dy, P["yellow"][0] if "glow" in look.extras else P["white"][0])
    if expr == "scared":
        for ex in (HX + 6, HX + 10):
            head.put(ex, HY + 4 + dy, P["white"][0])
            head.put(ex + 1, HY + 4 + dy, P["white"][0])
            head.put(ex + 1, HY + 5 + dy, P["white"][0])
            head.put(ex, HY + 5 + dy, eye)
            head.put(ex, HY + 6 + dy, eye)
        head.put(HX + 9, HY + 8 + dy, sk[3])
        head.put(HX + 9, HY + 9 + dy, sk[3])
    elif expr == "sly":
        for ex in (HX + 6, HX + 10):
            head.put(ex, HY + 5 + dy, sk[1])
            head.put(ex - 1, HY + 5 + dy, eye)
            head.put(ex, HY + 6 + dy, eye)
        head.put(HX + 8, HY + 8 + dy, sk[3])
        head.put(HX + 9, HY + 8 + dy, sk[3])
        head.put(HX + 10, HY + 7 + dy, sk[3])
    _outlined(head, P)
    if look.hair != "none":
        ox, oy, g = style["front"]
        front.grid(g, hl, HX + ox, HY + oy + dy)
        _outlined(front, P)
    if "ears" in look.extras:  # pointed ears, drawn over the head outline
        ear = Canvas(W, H)
        ear.grid("""
            s...
            sS..
            sSS.
            .sS.
            """, legend, HX + 1, HY + 2 + dy)
        _outlined(ear, P)
        front.blit(ear, 0, 0)
    if "glasses" in look.extras:
        gl = P["outline"][0]
        g2 = Canvas(W, H)
        for x, y in [(HX + 5, 5), (HX + 6, 4), (HX + 7, 5), (HX + 6, 7), (HX + 9, 5), (HX + 10, 4),
                     (HX + 11, 5), (HX + 10, 7), (HX + 8, 5)]:
            g2.put(x, HY + y + dy, gl)
        for x in (HX + 5, HX + 7, HX + 9, HX + 11):
            g2.put(x, HY + 6 + dy, gl)
        g2.put(HX + 6, HY + 5 + dy, P["glass"][0])
        g2.put(HX + 10, HY + 5 + dy, P["glass"][0])
        front.blit(g2, 0, 0)
    out = Canvas(W, H)
    out.blit(head, 0, 0)
    out.blit(front, 0, 0)
    return back, out


BEARD = """
    .........hh..
    ......hhhHhhh
    .....hHHHHHHh
    .....HHHHHHHk
    .....HHHHHHHk
    ......HHHHHHk
    ......HHHHHk.
    .......HHHHk.
    .......HHHk..
    ........Hk...
    ........k....
    """


def draw_beard(P, look, pose):
    part = Canvas(W, H)
    if "beard" in look.extras:
        r = ramp(P, look.hair_col)
        top = HY + 7 + pose["dy"]
        part.grid(BEARD, {"h": r[0], "H": r[1], "k": r[2]}, HX, top)
        _outlined(part, P)
        # no line along the top: the beard grows out of the face under the eyes
        for x in range(W):
            part.put(x, top - 1, CLEAR)
    return part


def draw_arm(P, look, pose, sleeve_ramp, with_hand=True):
    arm = ARMS[pose["arm"]]
    dy = pose["dy"]
    part = Canvas(W, H)
    for i, (x, y) in enumerate(arm["sleeve"]):
        row = y - arm["sleeve"][0][1]
        col = sleeve_ramp[1]
        part.put(x, y + dy, col)
    shade(part, sleeve_ramp[1], sleeve_ramp, light=(1, -1), depth=1)
    if with_hand:
        sk = ramp(P, look.skin)
        for x, y in arm["hand"]:
            part.put(x, y + dy, sk[1])
        hx, hy = arm["hand"][0]
        part.put(hx + 1, hy + dy, sk[0])
    _outlined(part, P)
    return part


def render_body(P, look, frame, expr=None):
    pose = POSES[frame]
    c = Canvas(W, H)
    back_hair, head = draw_head(P, look, pose, expr)
    c.blit(back_hair, 0, 0)
    c.blit(draw_legs(P, look, pose), 0, 0)
    c.blit(draw_torso_base(P, look, pose), 0, 0)
    c.blit(head, 0, 0)
    c.blit(draw_arm(P, look, pose, ramp(P, look.shirt)), 0, 0)
    c.blit(draw_beard(P, look, pose), 0, 0)
    return c


# ---- clothing layer -------------------------------------------------------------------------
def garment_rows(kind, pose):
    """Row spans (y -> (x0, x1)) of the garment's silhouette in this pose."""
    dy = pose["dy"]
    walking = pose["arm"] != "down"
    rows = {}
    top = TORSO_TOP + dy
    if kind in ("tunic", "vest", "apron", "armour", "jacket"):
        bottom = 37 if kind != "jacket" else 38
        for y in range(top, bottom + 1):
            x0, x1 = TORSO_X0, TORSO_X1
            if y == top:
                x0, x1 = x0 + 1, x1 - 1
            if y >= 34:
                x0, x1 = x0 - 1, x1 + (1 if kind != "vest" else 0)
            rows[y] = (x0, x1)
    elif kind in ("robe", "dress", "coat", "gown"):
        bottom = {"robe": 42, "dress": 40, "coat": 41, "gown": 43}[kind]
        for y in range(top, bottom + 1):
            x0, x1 = TORSO_X0, TORSO_X1
            if y == top:
                x0, x1 = x0 + 1, x1 - 1
            flare = max(0, (y - 33)) // 2 if kind != "coat" else max(0, (y - 34)) // 3
            x0 -= flare
            x1 += flare
            if walking and y >= bottom - 2:
                # the hem swings with the legs
                if pose["arm"] == "back":
                    x1 += 1
                else:
                    x0 -= 1
            rows[y] = (x0, x1)
    return rows


def draw_garment(P, look, pose):
    kind = look.garment
    if kind is None:
        return Canvas(W, H)
    main, trim = ramp(P, look.main), ramp(P, look.trim)
    part = Canvas(W, H)
    rows = garment_rows("tunic" if kind in ("apron",) else kind, pose)
    if kind == "apron":
        # an apron over the undershirt: a bib with a neck strap, a waist band tied at
        # the back, and a skirt down to the knees
        rows = {}
        dy = pose["dy"]
        rows[26 + dy] = (17, 18)
        for y in range(27 + dy, 33 + dy):
            rows[y] = (15, 20)
        for y in range(33 + dy, 41):
            rows[y] = (13 - max(0, y - 36) // 2, 21)
    for y, (x0, x1) in rows.items():
        for x in range(x0, x1 + 1):
            part.put(x, y, main[1])
    shade(part, main[1], main, light=(1, -1), depth=1)
    dy = pose["dy"]
    ys = sorted(rows)
    detail = look.garment_detail
    bottom = ys[-1]
    # trims and details
    if kind in ("robe", "dress", "coat", "gown", "tunic", "jacket"):
        x0, x1 = rows[bottom]
        for x in range(x0, x1 + 1):
            part.put(x, bottom, trim[1])
        if kind != "tunic":
            x0, x1 = rows[bottom - 1]
            for x in range(x0 + 1, x1):
                part.put(x, bottom - 1, trim[2] if (x % 2) else trim[1])
    if kind in ("coat", "jacket"):
        for y in ys[2:]:
            part.put(rows[y][1] - 1, y, trim[1])
            part.put(rows[y][1] - 2, y, main[2])
    if kind == "armour":
        for y in ys:
            x0, x1 = rows[y]
            if (y - ys[0]) % 3 == 2:
                for x in range(x0, x1 + 1):
                    part.put(x, y, main[2])
        part.put(17, ys[0] + 2, main[0])
        part.put(18, ys[0] + 3, main[0])
    if kind == "vest":
        for y in ys[1:]:
            part.put(17, y, look and ramp(P, look.shirt)[1])
            part.put(18, y, ramp(P, look.shirt)[0] if y < ys[-1] else ramp(P, look.shirt)[1])
    if look.belt and kind not in ("apron", "armour", "gown", "dress"):
        by = 33 + dy
        if by in rows:
            x0, x1 = rows[by]
            b = ramp(P, look.belt)
            for x in range(x0, x1 + 1):
                part.put(x, by, b[2])
            part.put(x1 - 1, by, P["gold"][1])
    if kind == "apron":
        # waist band with a bow at the back, a pocket on the skirt
        for x in range(13, 22):
            part.put(x, 33 + dy, trim[1] if x < 20 else trim[0])
        for x, y in ((11, 32), (12, 33), (11, 34), (10, 33), (10, 35)):
            part.put(x, y + dy, trim[1])
        for x in (18, 19, 20):
            part.put(x, 36 + dy, main[2])
            part.put(x, 37 + dy, main[2])
        part.put(20, 36 + dy, main[3])
        part.put(16, 28 + dy, main[0])
    if detail == "stars":
        for x, y in [(14, 30), (17, 37), (13, 39), (18, 34), (15, 41)]:
            yy = y + dy
            if yy in rows and rows[yy][0] <= x <= rows[yy][1]:
                part.put(x, yy, P["gold"][0])
    elif detail == "buttons":
        for y in (28, 30, 32, 35):
            yy = y + dy
            if yy in rows:
                part.put(rows[yy][1] - 1, yy, P["gold"][1])
    elif detail == "sash":
        for i, y in enumerate(range(ys[0] + 1, ys[0] + 9)):
            x = rows[y][0] + 1 + i * (rows[y][1] - rows[y][0] - 1) // 8
            part.put(x, y, trim[1])
            part.put(x + 1, y, trim[2])
    elif detail == "stripes":
        for y in ys:
            if y % 3 == 0:
                for x in range(rows[y][0], rows[y][1] + 1):
                    part.put(x, y, trim[1])
    elif detail == "patch":
        part.put(14, 38 + dy if 38 + dy in rows else ys[-2], trim[1])
        part.put(15, 38 + dy if 38 + dy in rows else ys[-2], trim[1])
    elif detail == "crest":
        for x, y in ((18, 28), (19, 28), (18, 29), (19, 29), (18, 30)):
            yy = y + dy
            if yy in rows:
                part.put(x, yy, P["gold"][1] if (x, y) != (18, 28) else P["gold"][0])
    elif detail == "pocket":
        yy = 35 + dy
        if yy in rows:
            part.put(17, yy, main[2])
            part.put(18, yy, main[2])
            part.put(17, yy + 1, main[2])
            part.put(18, yy + 1, main[2])
    # collar
    if kind in ("robe", "coat", "tunic", "jacket", "gown", "dress"):
        y0 = ys[0]
        for x in range(rows[y0][0], rows[y0][1] + 1):
            part.put(x, y0, trim[0])
        part.put(17, y0 + 1, trim[1])
    if not look.sleeves or kind in ("apron", "vest"):
        # sleeveless: leave a hole where the arm passes, so the body's arm shows
        arm = ARMS[pose["arm"]]
        for x, y in arm["sleeve"] + arm["hand"]:
            for ddx in (-1, 0, 1):
                for ddy in (-1, 0, 1):
                    part.put(x + ddx, y + pose["dy"] + ddy, CLEAR)
    _outlined(part, P)
    return part


# ---- hats (clothing layer) --------------------------------------------------------------------
# placed relative to the head's inner area; a light, B base, c dark, t trim light, T trim
HATS = {
    "wizard": (-3, -12, """
        ...........ac....
        ..........aBc....
        .........aBBc....
        ........aBBBc....
        .......aBBBBc....
        .......aBBBBBc...
        ......aBBBBBBc...
        ......aBBBBBBBc..
        .....aBBBBBBBBc..
        .....ttTTtTTTTT..
        ..aBBBBBBBBBBBBBc
        .cccccccccccccccc
        """),
    "tall_wizard": (-3, -12, """
        ...........ac....
        ..........aBc....
        .........aBBc....
        .........aBBc....
        ........aBBBc....
        ........aBBBBc...
        .......aBBBBBc...
        ......aBBBBBBBc..
        .....aBBBBBBBBc..
        .....ttTTTTTTTT..
        ....tTTTTTTTTTTt.
        ..aBBBBBBBBBBBBBc
        .cccccccccccccccc
        """),
    "straw": (-4, -4, """
        ......aBBBBBa.....
        .....aBBBBBBBc....
        .....aBBBBBBBBc...
        .....tTTTTTTTTT...
        aBBBBBBBBBBBBBBBBa
        .cBBBBBBBBBBBBBBc.
        ..ccc.........cc..
        """),
    "cap": (-1, -3, """
        ....aaBBBBa....
        ..aBBBBBBBBBa..
        .aBBBBBBBBBBBa.
        .BBBBBBBBBBBBBttt
        .ccccccccccccTTTT
        """),
    "chef": (-1, -8, """
        ...tttt.tttt..
        ..tttTTtttTTt.
        ..ttttttttttT.
        ..ttttttTttTT.
        ...tttttttTT..
        ...TtttttTTT..
        ..aBBBBBBBBBB.
        ..ccccccccccc.
        """),
    "bandana": (-1, -2, """
        ...aaBBBBB....
        .aBBBBBBBBBB..
        aBBBtBBBBtBBB.
        BBBBBBBBBBBBBc
        ccccccccccccc.
        cBc...........
        .cBc..........
        ..c...........
        """),
    "helmet": (-2, -8, """
        ..tt............
        .tTTt...........
        ..tTTt..........
        ....tTt.........
        ......aaBBBB....
        ....aaBBBBBBBB..
        ...aBBBBBBBBBBB.
        ..aBBBBBBBBBBBBc
        .aBBBBBBBBBBBBBc
        .aBBBBBBBBBBBBBc
        .cccccccccccccBc
        aBBBBBc......cc.
        aBBBBc..........
        aBBBBc..........
        aBBBc...........
        cBBBc...........
        .ccc............
        """),
    "hood": (-3, -3, """
        .....aaBBBBBa....
        ...aaBBBBBBBBBa..
        ..aBBBBBBBBBBBBc.
        .aBBBBBBBBBBBBBc.
        aBBBBBBBBBBBBBBBc
        aBBBBBtTTTTTTTTTc
        BBBBBt...........
        BBBBt............
        BBBBt............
        BBBBt............
        BBBBBt...........
        cBBBBt...........
        cBBBBBt..........
        .cBBBBt..........
        ..ccccc..........
        """),
    "headband": (-1, 1, """
        .............
        aBBBBBBBBBBBBB
        cBcccccccccccc
        cBc...........
        .cBc..........
        ..c...........
        """),
    "horns": (-4, -6, """
        ..ac...........ac.
        ..aBc.........aBc.
        ...aBc.......aBc..
        ...aBBc....aaBc...
        ....aBBBBBBBBc....
        ...aBBBBBBBBBBc...
        ..aBBBBtBBBtBBBc..
        ..cccccccccccccc..
        """),
    "top_hat": (-1, -9, """
        ...aBBBBBBBc...
        ...aBBBBBBBc...
        ...aBBBBBBBc...
        ...aBBBBBBBc...
        ...aBBBBBBBc...
        ...tTTTTTTTT...
        ...aBBBBBBBc...
        aBBBBBBBBBBBBBc
        .ccccccccccccc.
        """),
    "beret": (-2, -4, """
        ......aBc......
        ...aaBBBBBBa...
        .aBBBBBBBBBBBa.
        aBBBBBBBBBBBBBc
        .cBBBBBBBBBBBc.
        ..ccccccccccc..
        """),
    "flowers": (-1, -2, """
        ..t.....a.....
        .tTt...aBa..t.
        ..t..c..a..tTt
        .ccccBccccccc.
        cc..........cc
        """),
    "bow": (-4, -1, """
        aBc.aBc.......
        aBBcBBc.......
        aBBtBBc.......
        aBc.aBc.......
        """),
    "crown": (-1, -5, """
        ..t...t...t...
        .tTt.tTt.tTt..
        .tTTtTTTtTTT..
        .tTTTTTTTTTT..
        .cccccccccccc.
        """),
    "miner": (-2, -4, """
        ......tTTt......
        ....aBtttTBB....
        ..aBBBtTTtBBBB..
        .aBBBBBBBBBBBBc.
        aBBBBBBBBBBBBBBc
        ccccccccccccccccc
        """),
    "goggles": (-1, 1, """
        ccccccTTTTTTTc
        ......TgGTgGT.
        ......TTTTTTT.
        """),
    "jester": (-5, -7, """
        .t..............t.
        cBc............aBc
        .cBc..........aBc.
        ..cBBc......aaBc..
        ...cBBBaaaaBBBc...
        ....cBBBBBBBBBc...
        ...aBBBBBBBBBBBc..
        ...tTtTtTtTtTtTt..
        """),
    "feather_cap": (-2, -5, """
        ..........tt.....
        ..........tTt....
        ....aaBBBBBtT....
        ..aBBBBBBBBBBt...
        .aBBBBBBBBBBBBc..
        aBBBBBBBBBBBBBBBc
        .ccccccccccccccc.
        """),
    "shawl": (-3, -2, """
        .....aaBBBBBa.....
        ...aBBBBBBBBBBB...
        ..aBBBBBBBBBBBBc..
        .aBBBBBBBBBBBBBBc.
        aBBBBBcccccccccBc.
        BBBBBc.........cc.
        BBBBc.............
        BBBBc.............
        BBBBc.............
        cBBBc.............
        cBBBBc............
        .ccBBc............
        """),
}


def hat_legend(P, look):
    r = ramp(P, look.hat_col)
    t = ramp(P, look.hat_trim)
    return {"a": r[0], "B": r[1], "c": r[2], "t": t[0], "T": t[1],
            "g": P["glass"][0], "G": P["glass"][2]}


def draw_hat(P, look, pose):
    part = Canvas(W, H)
    if not look.hat:
        return part
    ox, oy, g = HATS[look.hat]
    part.grid(g, hat_legend(P, look), HX + ox, HY + oy + pose["dy"])
    _outlined(part, P)
    return part


def draw_extras(P, look, pose, layer):
    dy = pose["dy"]
    if "scarf" in look.extras:
        s = Canvas(W, H)
        r = ramp(P, look.trim)
        for x in range(12, 21):
            s.put(x, 25 + dy, r[1])
            s.put(x, 26 + dy, r[2] if x < 14 else r[1])
        s.put(12, 27 + dy, r[1])
        s.put(11, 28 + dy, r[1])
        s.put(11, 29 + dy, r[2])
        s.put(20, 25 + dy, r[0])
        _outlined(s, P)
        layer.blit(s, 0, 0)
    if "satchel" in look.extras:
        s = Canvas(W, H)
        r = P["leather"]
        for y in range(33 + dy, 37 + dy):
            for x in range(10, 14):
                s.put(x, y, r[1] if y > 33 + dy else r[0])
        s.put(11, 35 + dy, P["gold"][1])
        _outlined(s, P)
        layer.blit(s, 0, 0)
        strap = [(14, 27), (15, 26), (13, 28), (13, 29), (12, 30), (12, 31), (11, 32)]
        for x, y in strap:
            layer.put(x, y + dy, r[2])


def draw_behind(P, look, pose):
    """Things worn on the back (a cape, a sack), drawn behind the whole person."""
    layer = Canvas(W, H)
    dy = pose["dy"]
    if "cape" in look.extras:
        cp = Canvas(W, H)
        r = ramp(P, look.trim)
        for y in range(26 + dy, 41):
            for x in range(9 if y > 33 else 10, 13):
                cp.put(x, y, r[2] if x < 11 else r[1])
        _outlined(cp, P)
        layer.blit(cp, 0, 0)
    if "sack" in look.extras or "big_sack" in look.extras:
        big = "big_sack" in look.extras
        s = Canvas(W, H)
        r = ramp(P, "cream")
        s.grid("""
            ....kk....
            ...kBBk...
            ....BB....
            ..aBBBBB..
            .aBBBBBBB.
            aBBBBBBBBB
            aBBBBBBBBB
            aBBBBBBBBc
            BBBBBBBBBc
            BBBBBBBBcc
            .BBBBBBcc.
            ..cccccc..
            """ if not big else """
            .....kk.....
            ....kBBk....
            .....BB.....
            ...aBBBBB...
            ..aBBBBBBBB.
            .aBBBBBBBBBB
            aBBBBBBBBBBB
            aBBBBBggBBBc
            aBBBBgGGgBBc
            BBBBBgGGgBBc
            BBBBBBggBBBc
            BBBBBBBBBBcc
            .BBBBBBBBcc.
            ..ccccccc...
            """, {"a": r[1], "B": r[2], "c": r[3], "k": P["leather"][2], "g": P["gold"][1],
                  "G": P["gold"][0]}, 2 if big else 3, 21 + dy)
        for x, y in [(5, 27), (8, 30), (6, 32)]:
            s.put(x, y + dy, r[3])
        _outlined(s, P)
        layer.blit(s, 0, 0)
    return layer


def render_clothing(P, look, frame, behind=True):
    pose = POSES[frame]
    c = Canvas(W, H)
    if behind:
        c.blit(draw_behind(P, look, pose), 0, 0)
    c.blit(draw_garment(P, look, pose), 0, 0)
    draw_extras(P, look, pose, c)
    if look.sleeves and look.garment not in (None, "apron", "vest"):
        c.blit(draw_arm(P, look, pose, ramp(P, look.main), with_hand=False), 0, 0)
    c.blit(draw_beard(P, look, pose), 0, 0)
    c.blit(draw_hat(P, look, pose), 0, 0)
    return c


def render(P, look, frame, expr=None):
    """Returns (body, clothing) canvases for a frame."""
    return render_body(P, look, frame, expr), render_clothing(P, look, frame)


def composite(P, look, frame, expr=None):
    """One picture: the things on the back, then the body, then the clothing."""
    body = render_body(P, look, frame, expr)
    cloth = render_clothing(P, look, frame, behind=False)
    c = Canvas(W, H)
    c.blit(draw_behind(P, look, POSES[frame]), 0, 0)
    c.blit(body, 0, 0)
    c.blit(cloth, 0, 0)
    return c
