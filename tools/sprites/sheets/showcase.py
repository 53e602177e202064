"""showcase.png: the engine showcase's sprites, copied from the game's own sheets under the
names the showcase asks for (floor_a wood, floor_b cobbles, flask_0..3, walker_0..3, plant_0..2,
cauldron, lamp, spark), so the showcase shows the real art.

Built from the other sheets (build_from), after them.
"""
from pixel.atlas import Sheet
from pixel.canvas import Canvas
from .shapes import soft_glow

# the tints the showcase's flasks cycle through and its plant's colour
FLASK_TINTS = [None, (222, 51, 56), (250, 214, 56), (56, 107, 230)]
PLANT_TINT = (222, 51, 56)


def _tinted(canvas, tint):
    out = Canvas(canvas.w, canvas.h)
    for i, p in enumerate(canvas.px):
        if p[3]:
            out.px[i] = (p[0] * tint[0] // 255, p[1] * tint[1] // 255, p[2] * tint[2] // 255, p[3])
    return out


def _stack(*layers):
    out = Canvas(layers[0].w, layers[0].h)
    for layer in layers:
        out.blit(layer, 0, 0)
    return out


def build_from(P, sheets):
    got = {sp.name: sp for s in sheets for sp in s.sprites}

    def pair(base, tint, over="_outline"):
        return _stack(_tinted(got[base + "_fill"].canvas, tint), got[base + over].canvas)

    sheet = Sheet("showcase", width=256)
    sheet.add("floor_a", got["floor_wood1"].canvas.copy())
    sheet.add("floor_b", got["floor_street"].canvas.copy())
    for i, tint in enumerate(FLASK_TINTS):
        c = got["flask_small_empty"].canvas.copy() if tint is None else \
            pair("potion_small", tint, "_glass")
        sheet.add("flask_%d" % i, c, got["potion_small_fill"].pivot)
    walk = ["stand", "walk1", "idle", "walk2"]
    for i, f in enumerate(walk):
        body = got["player_skin2_%s_body" % f]
        sheet.add("walker_%d" % i, _stack(body.canvas, got["player_skin2_%s_clothing" % f].canvas),
                  body.pivot)
    for i in range(3):
        base = "station_plant_grow%d" % (i + 1)
        sheet.add("plant_%d" % i, pair(base, PLANT_TINT), got[base + "_fill"].pivot)
    sheet.add("cauldron", got["station_furnace_idle"].canvas.copy(),
              got["station_furnace_idle"].pivot)
    lamp = Canvas(32, 32)
    # pure white: the showcase tints its lamps and the brew's glow
    soft_glow(lamp, 16, 16, 16, 16, (255, 255, 255, 255), (255, 255, 255, 255), peak=255)
    lamp.ellipse(16, 16, 9, 9, (255, 255, 255, 255))  # a solid core, the fringe dithered
    sheet.add("lamp", lamp)
    spark = Canvas(32, 32)  # the sparkle in a cell's room, as particles are sized by cell
    sp = got["fx_sparkle2"].canvas
    spark.blit(sp, 16 - sp.w // 2, 16 - sp.h // 2)
    sheet.add("spark", spark)
    return sheet
