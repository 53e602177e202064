"""characters.png: the eleven player skins (body and clothing layers, four frames each),
the player shadow, the player markers 1-4 and the floor target marker."""
from pixel.atlas import Sheet
from pixel.canvas import Canvas, mix, outline_around
from . import people
from .people import Look

# Skin number -> look. The skills the skins carry are noted beside them.
SKINS = [
    # 0: the apprentice (no skill)
    Look(skin="skin_pale", hair="short", hair_col="hair_brown", garment="apron", main="green",
         trim="cream", shirt="cream", trousers="brown", shoes="leather"),
    # 1: the merchant (tips)
    Look(skin="skin_tan", hair="long", hair_col="hair_ginger", garment="dress", main="red",
         trim="gold", shirt="cream", trousers="red", shoes="wood_dark", hat="bow", hat_col="gold",
         extras=("satchel",)),
    # 2: the brewer (faster brewing)
    Look(skin="skin_pale", hair="swept", hair_col="hair_black", garment="robe", main="blue",
         trim="gold", shirt="sky", trousers="blue", shoes="wood_dark", hat="wizard", hat_col="blue",
         hat_trim="gold", garment_detail="stars"),
    # 3: the grinder (faster mortar)
    Look(skin="skin_brown", hair="bob", hair_col="hair_pink", garment="tunic", main="orange",
         trim="cream", shirt="cream", trousers="wood_dark", shoes="leather", hat="chef",
         hat_col="cream", hat_trim="white", garment_detail="buttons"),
    # 4: the gardener (faster plants)
    Look(skin="skin_tan", hair="braid", hair_col="hair_blond", garment="apron", main="blue",
         trim="gold", shirt="lime", trousers="wood", shoes="leather", hat="straw", hat_col="oak",
         hat_trim="red"),
    # 5: the smith (faster furnace)
    Look(skin="skin_deep", hair="spiky", hair_col="hair_ginger", garment="apron", main="leather",
         trim="brown", shirt="red", trousers="iron", shoes="iron", hat="goggles", hat_col="iron",
         hat_trim="gold", extras=("moustache",)),
    # 6: the water carrier (buckets last)
    Look(skin="skin_pale", hair="short", hair_col="hair_teal", garment="coat", main="yellow",
         trim="sky", shirt="sky", trousers="sky", shoes="yellow", hat="hood", hat_col="yellow",
         hat_trim="yellow", sleeves=True),
    # 7: the runner (walks faster)
    Look(skin="skin_brown", hair="ponytail", hair_col="hair_black", garment="jacket", main="teal",
         trim="white", shirt="white", trousers="teal", shoes="red", hat="headband", hat_col="red",
         garment_detail="stripes"),
    # 8: the guard (immune to enemies)
    Look(skin="skin_tan", hair="short", hair_col="hair_brown", garment="armour", main="steel",
         trim="red", shirt="slate", trousers="slate", shoes="iron", hat="helmet", hat_col="steel",
         hat_trim="red", extras=("cape",), garment_detail="crest"),
    # 9: the trickster (quicker customers)
    Look(skin="skin_green", hair="twintails", hair_col="hair_purple", garment="vest",
         main="plum", trim="gold", shirt="lime", trousers="plum", shoes="wood_dark", hat="jester",
         hat_col="plum", hat_trim="gold"),
    # 10: the archmage (huge flasks in one run)
    Look(skin="skin_pale", hair="bald", hair_col="hair_white", garment="gown", main="purple",
         trim="silver", shirt="purple", trousers="purple", shoes="wood_dark", hat="tall_wizard",
         hat_col="purple", hat_trim="silver", extras=("beard",), garment_detail="stars"),
]

FRAMES = ["stand", "idle", "walk1", "walk2"]
FEET_PIVOT = (0.5, people.FEET_Y / people.H)


def build(P):
    sheet = Sheet("characters", width=512)
    for k, look in enumerate(SKINS):
        for f, fname in enumerate(FRAMES):
            body, cloth = people.render(P, look, f)
            sheet.add("player_skin%d_%s_body" % (k, fname), body, FEET_PIVOT)
            sheet.add("player_skin%d_%s_clothing" % (k, fname), cloth, FEET_PIVOT)
    sheet.add("player_shadow", people.shadow(P), (0.5, 0.5))
    for n in range(1, 5):
        fill, line = marker(P, n)
        sheet.add("player_marker_p%d_fill" % n, fill, (0.5, 1.0))
        sheet.add("player_marker_p%d_outline" % n, line, (0.5, 1.0))
    fill, line = target_marker(P)
    sheet.add("player_target_fill", fill)
    sheet.add("player_target_outline", line)
    return sheet


# Marker shapes over the player's head: 1 triangle, 2 diamond, 3 circle, 4 square, each
# with its number; the fill is tinted with the player's colour, the outline is not.
def _marker_shape(n):
    c = Canvas(21, 21)
    w = (255, 255, 255, 255)
    if n == 1:
        c.polygon([(2, 2), (19, 2), (10.5, 18.5)], w)
    elif n == 2:
        c.polygon([(10.5, 1.5), (19.5, 10.5), (10.5, 19.5), (1.5, 10.5)], w)
    elif n == 3:
        c.ellipse(10.5, 9.5, 7.7, 7.7, w)
        c.polygon([(8, 16), (13, 16), (10.5, 19.5)], w)
    else:
        c.rect(3, 2, 15, 14, w)
        c.polygon([(8, 16), (13, 16), (10.5, 19.5)], w)
    return c


NUMBER_Y = {1: 4, 2: 7, 3: 6, 4: 5}


def marker(P, n):
    from pixel import font
    shape = _marker_shape(n)
    t = P["tint"]
    fill = Canvas(21, 21)
    for y in range(21):
        for x in range(21):
            if shape.opaque(x, y):
                col = t[1]
                if not shape.opaque(x, y + 1) or not shape.opaque(x + 1, y + 1):
                    col = t[3]
                elif not shape.opaque(x, y - 1) or not shape.opaque(x - 1, y):
                    col = t[0]
                fill.put(x, y, col)
    line = Canvas(21, 21)
    outline_around(line, [shape], P["outline"][0])
    # the number, in the bold font, dark on the tinted fill
    digit = str(n)
    gw = len(font.BOLD[digit][0])
    font.draw(line, digit, 11 - (gw + 1) // 2, NUMBER_Y[n], P["outline"][0], font.BOLD)
    for y in range(21):
        for x in range(21):
            if line.opaque(x, y) and fill.opaque(x, y):
                fill.put(x, y, (0, 0, 0, 0))
    return fill, line


def target_marker(P):
    """Corner brackets around one floor cell."""
    fill = Canvas(32, 32)
    line = Canvas(32, 32)
    t = P["tint"][1]
    o = P["outline"][0]
    for (cx, cy, sx, sy) in [(1, 1, 1, 1), (30, 1, -1, 1), (1, 30, 1, -1), (30, 30, -1, -1)]:
        for i in range(7):
            for w in range(2):
                fill.put(cx + sx * i, cy + sy * w, t)
                fill.put(cx + sx * w, cy + sy * i, t)
    for y in range(32):
        for x in range(32):
            if fill.opaque(x, y):
                continue
            if any(fill.opaque(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                line.put(x, y, mix(o, (0, 0, 0, 0), 0.0))
    return fill, line
