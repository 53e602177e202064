"""glyphs.png: one small symbol for each colour type, so colour is never the only signal.

Each glyph is a light shape (12 x 12) with a dark outline on a dark rounded 16 x 16 tile,
readable over any potion tint. Mixed colours are shown with the glyphs of their parts
(orange = red + yellow, green = yellow + blue, purple = red + blue), joined by glyph_plus.

red flame, yellow star, blue drop, orange fruit, green leaf, purple gem, black moon,
white snowflake, gray cloud, brown acorn.
"""
from pixel.atlas import Sheet
from pixel.canvas import Canvas, grid_rows

COLOUR_TYPES = ["red", "yellow", "blue", "orange", "green", "purple", "black", "white", "gray",
                "brown"]

# w light fill, g grey detail inside the shape. Every shape fills a 12 x 12 box; the pairs a
# colour-weak eye mixes up (red and brown, red and orange, blue and purple) differ most in
# outline: a three-tongued flame, a narrow smooth drop, a round fruit with a leaf, a pointed
# rhombus, a capped acorn.
GLYPHS = {
    "red": """
        .....w......
        .....ww...w.
        .w...www..w.
        .w..wwww.ww.
        .ww.wwwwwww.
        .wwwww.wwww.
        .wwww...www.
        .www....www.
        .www....www.
        ..ww...www..
        ..wwwwwwww..
        ....wwww....
        """,
    "yellow": """
        .....ww.....
        .....ww.....
        ....wwww....
        ....wwww....
        wwwwwwwwwwww
        .wwwwwwwwww.
        ..wwwwwwww..
        ...wwwwww...
        ..wwwwwwww..
        ..www..www..
        .www....www.
        .w........w.
        """,
    "blue": """
        .....ww.....
        .....ww.....
        ....wwww....
        ....wwww....
        ...wwwwww...
        ...wwwwww...
        ..wwwwwwww..
        ..wgwwwwww..
        ..wgwwwwww..
        ..wwgwwwww..
        ...wwwwww...
        ....wwww....
        """,
    "orange": """
        ......g.www.
        ......gwww..
        ......g.....
        ...wwwwwww..
        .wwwwwwwwww.
        wwwwwwwwwwgw
        wwwwwwwwwwgw
        wwwwwwwwwgww
        wwwwwwwwwgww
        .wwwwwwggww.
        .wwwwwwwwww.
        ...wwwwww...
        """,
    "green": """
        ........wwww
        ......wwwwww
        .....wwwwwgw
        ....wwwwwgww
        ...wwwwwgww.
        ..wwwwwgww..
        ..wwwwgww...
        .wwwwgww....
        .wwwgww.....
        .wwgww......
        ..gw........
        .g..........
        """,
    "purple": """
        ...wwwwww...
        ..wwgwwgww..
        .wwgwwwwgww.
        gggggggggggg
        .wwwgwwgwww.
        ..wwwggwww..
        ...wwggww...
        ....wggw....
        .....gg.....
        """,
    "black": """
        ...wwww.....
        .wwww.......
        .www........
        www.........
        www.........
        www.........
        www.........
        www.......w.
        .www.....ww.
        .wwwww.www..
        ..wwwwwww...
        ....www.....
        """,
    "white": """
        .....ww.....
        ..w..ww..w..
        ...w.ww.w...
        ....wwww....
        .w..wwww..w.
        wwwwwggwwwww
        wwwwwggwwwww
        .w..wwww..w.
        ....wwww....
        ...w.ww.w...
        ..w..ww..w..
        .....ww.....
        """,
    "gray": """
        ............
        ............
        .....www....
        ...wwwwww...
        ..wwwwwwwww.
        .wwwwwwwwwww
        wwwwwwwwwwww
        wwwwwwwwwwww
        .wgggggggggw
        ..wwwwwwwww.
        ............
        ............
        """,
    "brown": """
        .....gg.....
        .....g......
        ..wwwwwwww..
        .wwgwwgwwgw.
        wwwwwwwwwwww
        .gggggggggg.
        ..wwwwwwww..
        ..wwwwwwww..
        ..wwwwwwww..
        ...wwwwww...
        ....wwww....
        .....ww.....
        """,
}

PLUS = """
    ..ww..
    ..ww..
    wwwwww
    wwwwww
    ..ww..
    ..ww..
    """


SIZE = 16  # sprite size; the shape's 12 x 12 box sits in the middle


def glyph(P, text, w=SIZE, h=SIZE):
    """A light shape with a dark outline on a dark rounded tile, so it reads over any tint."""
    shape = Canvas(w, h)
    rows = grid_rows(text)
    gw = max(len(r) for r in rows)
    gh = len(rows)
    shape.grid(text, {"w": P["white"][0], "g": P["stone"][1]}, (w - gw) // 2, (h - gh) // 2)
    shape.outline(P["outline"][0])
    c = Canvas(w, h)
    c.rrect(0, 0, w, h, 4, (P["night"][2][0], P["night"][2][1], P["night"][2][2], 235))
    c.blit(shape, 0, 0)
    return c


def build(P):
    sheet = Sheet("glyphs", width=128)
    for name in COLOUR_TYPES:
        sheet.add("glyph_%s" % name, glyph(P, GLYPHS[name]))
    sheet.add("glyph_plus", glyph(P, PLUS, 10, 10))
    return sheet
