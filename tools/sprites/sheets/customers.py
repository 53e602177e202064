"""customers.png: eleven customer looks (four walking frames each), the mood pictures,
the wish bubble and wish flasks, the patience ring and the customer's shadow."""
from pixel.atlas import Sheet
from pixel.canvas import Canvas, mix, outline_around
from . import people
from .people import Look

# Customers dress in the townsfolk cloths (moss, coral, mustard, denim, wine, mint, peach),
# which no player skin wears, and every customer carries a shopping basket: at game scale
# the basket and the colours tell a customer from a player.
LOOKS = [
    # 0: the grandmother
    Look(skin="skin_pale", hair="bun", hair_col="hair_white", garment="gown", main="moss",
         trim="cream", shirt="cream", trousers="moss", shoes="wood_dark", hat="shawl",
         hat_col="coral", extras=("glasses",)),
    # 1: the farmer
    Look(skin="skin_tan", hair="short", hair_col="hair_brown", garment="vest", main="mustard",
         trim="cream", shirt="coral", trousers="denim", shoes="leather", hat="cap",
         hat_col="moss", hat_trim="moss", extras=("short_beard",)),
    # 2: the noble
    Look(skin="skin_pale", hair="swept", hair_col="hair_blond", garment="coat", main="wine",
         trim="gold", shirt="white", trousers="wood_dark", shoes="outline", hat="top_hat",
         hat_col="night", hat_trim="wine", extras=("moustache",), garment_detail="buttons"),
    # 3: the elf
    Look(skin="skin_pale", hair="long", hair_col="hair_blond", garment="robe", main="mint",
         trim="moss", shirt="mint", trousers="mint", shoes="leather", hat="flowers",
         hat_col="coral", hat_trim="white", extras=("ears",), garment_detail="sash"),
    # 4: the miner
    Look(skin="skin_brown", hair="short", hair_col="hair_black", garment="tunic", main="denim",
         trim="iron", shirt="denim", trousers="iron", shoes="leather", hat="miner",
         hat_col="mustard", hat_trim="white", extras=("short_beard",), garment_detail="patch"),
    # 5: the bard
    Look(skin="skin_tan", hair="curly", hair_col="hair_brown", garment="jacket", main="coral",
         trim="gold", shirt="cream", trousers="denim", shoes="wood_dark", hat="feather_cap",
         hat_col="wine", hat_trim="white", extras=("cape",)),
    # 6: the sailor
    Look(skin="skin_deep", hair="short", hair_col="hair_black", garment="tunic", main="white",
         trim="denim", shirt="white", trousers="denim", shoes="outline", hat="beret",
         hat_col="denim", garment_detail="stripes"),
    # 7: the scholar
    Look(skin="skin_blue", hair="bald", hair_col="hair_white", garment="robe", main="peach",
         trim="white", shirt="peach", trousers="peach", shoes="wood_dark", hat=None,
         extras=("glasses", "satchel"), garment_detail="sash"),
    # 8: the baker
    Look(skin="skin_tan", hair="bob", hair_col="hair_ginger", garment="dress", main="mustard",
         trim="white", shirt="white", trousers="mustard", shoes="coral", hat="bandana",
         hat_col="white", hat_trim="white"),
    # 9: the adventurer
    Look(skin="skin_brown", hair="ponytail", hair_col="hair_white", garment="jacket",
         main="moss", trim="wine", shirt="mustard", trousers="brown", shoes="wood_dark",
         hat=None, extras=("scarf", "satchel")),
    # 10: the little princess
    Look(skin="skin_pale", hair="twintails", hair_col="hair_blond", garment="gown", main="mint",
         trim="gold", shirt="mint", trousers="mint", shoes="coral", hat="crown",
         hat_col="gold", hat_trim="gold", garment_detail="stars"),
]

# The walk cycle, as the players': step, pass, the other step, pass.
WALK = [2, 0, 3, 1]


def basket(P, c, frame):
    """A wicker basket under a checked cloth, hanging from the front hand."""
    pose = people.POSES[frame]
    hand = people.ARMS[pose["arm"]]["hand"]
    hx = max(x for x, _ in hand)
    hy = max(y for _, y in hand) + pose["dy"]
    b = Canvas(people.W, people.H)
    wk, cl, ck = P["wood_dark"], P["white"][0], P["coral"][1]
    x0, y0 = hx - 4, hy + 1
    for y in range(y0 + 2, y0 + 7):  # the wicker
        for x in range(x0, x0 + 9):
            if y == y0 + 6 and x in (x0, x0 + 8):
                continue
            col = wk[0] if (x + y) % 2 else wk[1]
            if y == y0 + 2:
                col = wk[0]
            b.put(x, y, col)
    for y in (y0, y0 + 1):  # the cloth on top, checked white and coral
        for x in range(x0 + (1 if y == y0 else 0), x0 + (8 if y == y0 else 9)):
            b.put(x, y, ck if (x // 2 + y) % 2 else cl)
    b.outline(P["outline"][0], blend_with=0.72)
    c.blit(b, 0, 0)
    return c


FEET_PIVOT = (0.5, people.FEET_Y / people.H)


def build(P):
    sheet = Sheet("customers", width=512)
    for k, look in enumerate(LOOKS):
        for n, f in enumerate(WALK):
            c = basket(P, people.composite(P, look, f), f)
            sheet.add("customer_look%d_walk%d" % (k, n + 1), c, FEET_PIVOT)
    sheet.add("customer_shadow", people.shadow(P))
    for mood in ("unhappy", "neutral", "happy"):
        sheet.add("customer_mood_%s" % mood, mood_face(P, mood))
    fill, line = wish_bubble(P)
    # Nine-slice: the body stretches around bigger wishes; the tail sits in the bottom edge.
    sheet.add("customer_wish_bubble_fill", fill, (0.5, 1.0), border=(5, 5, 5, 7))
    sheet.add("customer_wish_bubble_outline", line, (0.5, 1.0), border=(5, 5, 5, 7))
    for size in ("small", "huge"):
        fill, glass = wish_flask(P, size)
        sheet.add("customer_wish_flask_%s_fill" % size, fill)
        sheet.add("customer_wish_flask_%s_glass" % size, glass)
    back, fill = timer_ring(P)
    sheet.add("customer_timer_back", back)
    sheet.add("customer_timer_fill", fill)
    return sheet


FACE = """
    .....######.....
    ...##########...
    ..############..
    .##############.
    .##############.
    ################
    ################
    ################
    ################
    ################
    ################
    .##############.
    .##############.
    ..############..
    ...##########...
    .....######.....
    """


def mood_face(P, mood):
    """A round 16 x 16 face: red frown, yellow flat mouth, green smile; the mouth and
    brows carry the meaning as well as the colour."""
    ramp = {"unhappy": P["red"], "neutral": P["yellow"], "happy": P["green"]}[mood]
    c = Canvas(18, 18)
    c.grid(FACE, {"#": ramp[1]}, 1, 1)
    for y in range(18):
        for x in range(18):
            if not c.opaque(x, y):
                continue
            if (x - 6) ** 2 + (y - 6) ** 2 < 8:
                c.put(x, y, ramp[0])
            elif (x - 9) + (y - 9) > 7 or not c.opaque(x + 1, y + 1):
                c.put(x, y, ramp[2])
    c.outline(P["outline"][0])
    o = P["outline"][0]
    wh = P["white"][0]
    for x, y in ((5, 4), (6, 4), (4, 5)):
        c.put(x, y, wh)
    for x, y in ((6, 7), (6, 8), (11, 7), (11, 8)):
        c.put(x, y, o)
    if mood == "happy":
        for x, y in [(5, 11), (6, 12), (7, 13), (8, 13), (9, 13), (10, 13), (11, 12), (12, 11)]:
            c.put(x, y, o)
        for x in range(7, 11):
            c.put(x, 12, P["red"][2])
        c.put(4, 10, mix(ramp[1], P["red"][1], 0.5))
        c.put(13, 10, mix(ramp[1], P["red"][1], 0.5))
    elif mood == "neutral":
        for x in range(6, 12):
            c.put(x, 12, o)
    else:
        for x, y in [(5, 13), (6, 12), (7, 11), (8, 11), (9, 11), (10, 11), (11, 12), (12, 13)]:
            c.put(x, y, o)
        for x, y in [(5, 5), (6, 6), (12, 5), (11, 6)]:
            c.put(x, y, o)
    return c


def wish_bubble(P):
    """A speech bubble (tinted) with its tail at the bottom centre."""
    fill = Canvas(26, 26)
    t = P["tint"]
    fill.rrect(1, 1, 24, 19, 4, t[1])
    fill.polygon([(10, 19), (16, 19), (13, 24)], t[1])
    for y in range(26):
        for x in range(26):
            if fill.opaque(x, y) and not fill.opaque(x, y + 1):
                fill.put(x, y, t[2])
    for x in range(5, 21):
        fill.put(x, 2, t[0])
    line = Canvas(26, 26)
    for y in range(26):
        for x in range(26):
            if fill.opaque(x, y):
                continue
            if any(fill.opaque(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                line.put(x, y, P["outline"][0])
    line.put(4, 3, P["white"][0])
    line.put(3, 4, P["white"][0])
    line.put(3, 5, P["white"][0])
    return fill, line


def flask_shapes(size):
    """Grids of the small and huge flasks: g glass (untinted), f fill (tinted), h highlight,
    k cork. Used by the wish pictures here and by the items."""
    if size == "small":
        return """
            ...kkk...
            ...kKk...
            ...geg...
            ...geg...
            ..geeeg..
            .gffffhg.
            gfffffffg
            gffffhffg
            gfffffffg
            gfffffffg
            .gfffffg.
            ..ggggg..
            """
    return """
        .....kkkk.....
        .....kKKk.....
        .....geeg.....
        .....geeg.....
        ....geeeeg....
        ...geeeeeeg...
        ..gfffffffhg..
        .gffffffffffg.
        gffffffffhfffg
        gfffffffffffffg
        gfffffffffffffg
        gfffffffffffffg
        gfffffffffffffg
        .gffffffffffg.
        ..gffffffffg..
        ...gggggggg...
        """


def wish_flask(P, size):
    g = flask_shapes(size)
    rows = [r.strip() for r in g.strip().split("\n")]
    w = max(len(r) for r in rows) + 2
    h = len(rows) + 2
    fill = Canvas(w, h)
    glass = Canvas(w, h)
    t = P["tint"]
    fill.grid(g, {"f": t[1], "g": None, "e": None, "h": t[0], "k": None, "K": None}, 1, 1)
    # shade the liquid: darker towards the bottom and the right
    for y in range(h):
        for x in range(w):
            if fill.opaque(x, y) and (not fill.opaque(x, y + 1) or not fill.opaque(x + 1, y)):
                fill.put(x, y, t[2])
    gl = P["glass"]
    glass.grid(g, {"f": None, "g": gl[2], "e": gl[0][:3] + (170,), "h": P["white"][0],
                   "k": P["wood"][1], "K": P["wood"][0]}, 1, 1)
    outline_around(glass, [glass, fill], P["outline"][0])
    return fill, glass


def timer_ring(P):
    """The patience ring: the back is a dark track round a little clock face; the fill is
    the light ring that the game tints and fills radially over the track."""
    back = Canvas(20, 20)
    fill = Canvas(20, 20)
    back.ellipse(10, 10, 10, 10, P["outline"][0])
    back.ring(10, 10, 9, 5.2, P["night"][1])
    back.ellipse(10, 10, 5.2, 5.2, P["outline"][0])
    back.ellipse(10, 10, 4.2, 4.2, P["cream"][0])
    o = P["outline"][0]
    for x, y in ((10, 7), (10, 8), (10, 9), (11, 10), (12, 10)):
        back.put(x, y, o)
    back.put(10, 10, P["red"][1])
    t = P["tint"]
    fill.ring(10, 10, 8.8, 5.6, t[1])
    fill.ring(10, 10, 8.8, 7.9, t[2])
    for y in range(20):
        for x in range(20):
            if fill.opaque(x, y) and (x - 10) + (y - 10) < -6:
                fill.put(x, y, t[0])
    return back, fill
