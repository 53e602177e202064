"""logo.png: the title logo reading "Fizzmarket" and the application icon.

The letters are our own chunky pixel letters (grids below), filled with a fizzy
lime-to-teal gradient, outlined, given depth and sprinkled with bubbles. The icon is a
bubbling potion on a rounded badge; app_icon_64.png and app_icon_256.png (4x, nearest
neighbour) are written beside the sheet.
"""
from pixel.atlas import Sheet
from pixel.canvas import Canvas, mix, outline_around
from . import flasks

# letters: '#' filled; rows 0..13, lower-case letters start at row 4 (the x-height)
LETTERS = {
    "F": """
        ##########
        ##########
        ##########
        ####......
        ####......
        ####......
        ########..
        ########..
        ########..
        ####......
        ####......
        ####......
        ####......
        ####......
        """,
    "i": """
        ....
        ....
        ....
        ....
        ####
        ####
        ####
        ####
        ####
        ####
        ####
        ####
        ####
        ####
        """,
    "z": """
        .........
        .........
        .........
        .........
        #########
        #########
        .....####
        ....####.
        ...####..
        ..####...
        .####....
        ####.....
        #########
        #########
        """,
    "m": """
        ..............
        ..............
        ..............
        ..............
        ####.####.###.
        ##############
        ####..####..##
        ####..####..##
        ####..####..##
        ####..####..##
        ####..####..##
        ####..####..##
        ####..####..##
        ####..####..##
        """,
    "a": """
        ..........
        ..........
        ..........
        ..........
        .########.
        ##########
        ......####
        .#########
        ##########
        ####..####
        ####..####
        ##########
        ##########
        .####.####
        """,
    "r": """
        .........
        .........
        .........
        .........
        ####.####
        #########
        #####....
        ####.....
        ####.....
        ####.....
        ####.....
        ####.....
        ####.....
        ####.....
        """,
    "k": """
        ####......
        ####......
        ####......
        ####......
        ####......
        ####..####
        ####.####.
        ########..
        #######...
        ########..
        ####.####.
        ####..####
        ####..####
        ####...###
        """,
    "e": """
        ..........
        ..........
        ..........
        ..........
        .########.
        ##########
        ####..####
        ##########
        ##########
        ####......
        ####......
        ####...###
        ##########
        .########.
        """,
    "t": """
        ........
        .####...
        .####...
        .####...
        ########
        ########
        .####...
        .####...
        .####...
        .####...
        .####...
        .####..#
        .#######
        ..#####.
        """,
}

WORD = "Fizzmarket"
BOUNCE = [0, -1, 1, 0, -1, 1, 0, -1, 1, 0]


def build(P):
    sheet = Sheet("logo", width=256)
    sheet.add("logo_title", title(P))
    sheet.add("logo_icon", app_icon(P))
    return sheet


def extra_images(P):
    icon = app_icon(P)
    return [("app_icon_64.png", icon), ("app_icon_256.png", icon.scaled(4))]


def title(P):
    letters = []
    x = 0
    for i, ch in enumerate(WORD):
        rows = [r.strip() for r in LETTERS[ch].strip().split("\n")]
        letters.append((ch, x, BOUNCE[i], rows))
        x += len(rows[0]) + 2
    width = x - 2
    pad = 6
    W = width + pad * 2
    H = 14 + pad * 2 + 6
    fill = Canvas(W, H)
    top = pad + 2
    # gradient from lime at the top to teal at the bottom
    grad = [P["lime"][0], P["lime"][0], P["lime"][1], P["lime"][1], P["lime"][1], P["green"][0],
            P["green"][0], P["teal"][0], P["teal"][0], P["teal"][1], P["teal"][1], P["teal"][1],
            P["teal"][2], P["teal"][2]]
    for ch, lx, dy, rows in letters:
        for j, row in enumerate(rows):
            for i, b in enumerate(row):
                if b == "#":
                    fill.put(pad + lx + i, top + j + dy, grad[j])
    # shine along the top edge of the letters (not on the inner steps lower down)
    for ch, lx, dy, rows in letters:
        first = next(j for j, r in enumerate(rows) if "#" in r)
        for y in range(top + dy + first, top + dy + first + 2):
            for x in range(pad + lx, pad + lx + len(rows[0])):
                if fill.opaque(x, y) and not fill.opaque(x, y - 1) and fill.opaque(x, y + 1):
                    fill.put(x, y, P["white"][0])
    # small bubbles inside the strokes
    for ch, lx, dy, rows in letters:
        bx = pad + lx + 1
        by = top + dy + 9
        if fill.get(bx, by)[3] and fill.get(bx + 1, by)[3]:
            fill.put(bx, by, P["teal"][0])
            fill.put(bx + 1, by - 1, P["white"][0])
    # outline, then a deep plum extrusion below for depth
    outlined = fill.copy()
    outline_around(outlined, [fill], P["outline"][0])
    out = Canvas(W, H)
    depth = Canvas(W, H)
    for y in range(H):
        for x in range(W):
            if outlined.opaque(x, y):
                for d in (1, 2, 3):
                    depth.put(x, y + d, P["plum"][3] if d < 3 else P["outline"][0])
    out.blit(depth, 0, 0)
    out.blit(outlined, 0, 0)
    # the dot of the i is a bubble; more bubbles rise from the letters
    for bx, by, r in ((pad + 12 + 2, top + 1.5, 2.2), (W - 8, 5, 2.4), (W - 14, 2.5, 1.5),
                      (pad + 40, 3, 1.6), (pad + 70, 4.5, 2.0), (3.5, H - 9, 1.5)):
        out.ellipse(bx, by, r + 1, r + 1, P["outline"][0])
        out.ellipse(bx, by, r, r, P["teal"][0])
        out.put(int(bx - r * 0.4), int(by - r * 0.5), P["white"][0])
    return out


def app_icon(P):
    """64 x 64: a bubbling teal potion on a warm rounded badge."""
    c = Canvas(64, 64)
    o = P["outline"][0]
    c.rrect(1, 1, 62, 62, 6, o)
    c.rrect(2, 2, 60, 60, 6, P["plum"][2])
    for y in range(3, 61):
        t = (y - 3) / 58
        col = mix(P["plum"][1], P["night"][0], t)
        for x in range(3, 61):
            if c.get(x, y) == P["plum"][2]:
                c.put(x, y, col)
    # sparkles on the badge
    for x, y in ((10, 12), (52, 18), (12, 46), (50, 50)):
        for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
            c.put(x + dx, y + dy, P["yellow"][0] if (dx, dy) == (0, 0) else P["yellow"][1])
    fill, glass = flasks.flask(P, "icon", filled=True)
    liquid = fill.copy()
    top, bot = P["lime"][1], P["teal"][1]
    liquid.map(lambda x, y, p: tuple(int(p[i] * mix(top, bot, min(1.0, max(0.0, (y - 31) / 22)))[i] / 255)
                                     for i in range(3)) + (p[3],))
    c.blit(liquid, 0, 0)
    c.blit(glass, 0, 0)
    # bubbles in the potion and fizz above the cork
    for bx, by, r in ((26, 45, 2.0), (36, 40, 1.5), (31, 51, 1.2), (40, 47, 2.4), (23, 38, 1.1)):
        c.ellipse(bx, by, r, r, P["lime"][0])
        c.put(int(bx - r * 0.3), int(by - r * 0.3), P["white"][0])
    for bx, by, r in ((38, 4.5, 1.8), (44, 9, 1.3), (24, 6, 1.2)):
        c.ellipse(bx, by, r + 1, r + 1, o)
        c.ellipse(bx, by, r, r, P["teal"][0])
        c.put(int(bx - 0.5), int(by - 0.5), P["white"][0])
    return c
