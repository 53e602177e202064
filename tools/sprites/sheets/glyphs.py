"""glyphs.png: one small symbol for each colour type, so colour is never the only signal.

Each glyph is a light shape (10 x 10) with a dark outline on a 12 x 12 sprite, readable
over any potion tint. Mixed colours are shown with the glyphs of their parts
(orange = red + yellow, green = yellow + blue, purple = red + blue), joined by glyph_plus.

red flame, yellow star, blue drop, orange fruit, green leaf, purple gem, black moon,
white snowflake, gray cloud, brown acorn.
"""
from pixel.atlas import Sheet
from pixel.canvas import Canvas

COLOUR_TYPES = ["red", "yellow", "blue", "orange", "green", "purple", "black", "white", "gray",
                "brown"]

# w light fill, g grey detail inside the shape
GLYPHS = {
    "red": """
        ....w.....
        ....ww....
        ...www....
        ...wwww.w.
        ..wwwwwww.
        .wwwwgwwww
        .wwwggwwww
        .wwggggwww
        .wwgggwww.
        ..wwwwww..
        """,
    "yellow": """
        ....ww....
        ....ww....
        ...wwww...
        wwwwwwwwww
        .wwwwwwww.
        ..wwwwww..
        ..wwwwww..
        .wwww.www.
        .www...ww.
        .w......w.
        """,
    "blue": """
        ....ww....
        ....ww....
        ...wwww...
        ...wwww...
        ..wwwwww..
        .wwwwwwww.
        .wgwwwwww.
        .wgwwwwww.
        ..wgwwww..
        ...wwww...
        """,
    "orange": """
        .....g.ww.
        .....gwww.
        ..wwwwww..
        .wwwwwwww.
        wwwgwwwwww
        wwwwwwgwww
        wgwwwwwwww
        wwwwwgwwww
        .wwwwwwww.
        ..wwwwww..
        """,
    "green": """
        ......wwww
        ....wwwwww
        ...wwwwwgw
        ..wwwwwgww
        .wwwwwgwww
        .wwwwgwwww
        .wwwgwwww.
        .wwgwwww..
        ..gwww....
        .g........
        """,
    "purple": """
        ..........
        ..wwwwww..
        .wwgwwgww.
        wwwgwwgwww
        gggggggggg
        .wwgwwgww.
        ..wwgwgw..
        ...wwgww..
        ....wgw...
        .....w....
        """,
    "black": """
        ...wwww...
        ..www.....
        .www......
        .www......
        www.......
        www.......
        wwww......
        .wwww...w.
        .wwwwwwww.
        ...wwww...
        """,
    "white": """
        ....w.....
        .w..w..w..
        ..w.w.w...
        ...www....
        wwwwgwwww.
        ...www....
        ..w.w.w...
        .w..w..w..
        ....w.....
        ..........
        """,
    "gray": """
        ..........
        ..........
        ....www...
        ..wwwwww..
        .wwwwwwwww
        wwwwwwwwww
        wwwwwwwwww
        .wgggggggw
        ..........
        ..........
        """,
    "brown": """
        ....gg....
        ..wwwwww..
        .wwgwwgww.
        wwwwwwwwww
        .gggggggg.
        .wwwwwwww.
        .wwwwwwww.
        ..wwwwww..
        ...wwww...
        ....ww....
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


def glyph(P, text, w=12, h=12):
    c = Canvas(w, h)
    c.grid(text, {"w": P["white"][0], "g": P["stone"][2]}, 1, 1)
    c.outline(P["outline"][0])
    return c


def build(P):
    sheet = Sheet("glyphs", width=128)
    for name in COLOUR_TYPES:
        sheet.add("glyph_%s" % name, glyph(P, GLYPHS[name]))
    sheet.add("glyph_plus", glyph(P, PLUS, 8, 8))
    return sheet
