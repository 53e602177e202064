"""ui.png: panel frames, buttons in their states, the selection frame, slider, toggle and
bar parts, icons (coin, clock, customer, the ten skills, ...) and the keyboard and gamepad
glyphs for control hints.

9-slice parts keep their corners inside fixed insets, written into the atlas as border=l,r,t,b
(see docs/ART.md): panels 16 px, the inset panel 6, tooltips 5, buttons 8 px, the selection
frame 10 px, tracks and bars 4 px.
"""
import math

from pixel.atlas import Sheet
from pixel.canvas import Canvas, mix, outline_around
from pixel import font


def build(P):
    sheet = Sheet("ui", width=512)
    sheet.add("ui_panel", panel(P, "paper"), border=16)
    sheet.add("ui_panel_dark", panel(P, "dark"), border=16)
    sheet.add("ui_panel_inset", inset(P), border=6)
    sheet.add("ui_tooltip", tooltip(P), border=5)
    for state in ("normal", "highlighted", "pressed", "selected", "disabled"):
        sheet.add("ui_button_%s" % state, button(P, state), border=8)
    sheet.add("ui_selection_frame", selection_frame(P), border=10)
    sheet.add("ui_slider_track", slider_track(P), border=4)
    sheet.add("ui_slider_fill", slider_fill(P), border=4)
    sheet.add("ui_slider_knob", slider_knob(P))
    sheet.add("ui_toggle_off", toggle(P, False))
    sheet.add("ui_toggle_on", toggle(P, True))
    sheet.add("ui_bar_back", bar_back(P), border=4)
    sheet.add("ui_bar_fill", bar_fill(P), border=4)
    sheet.add("ui_arrow_left", arrow(P, -1))
    sheet.add("ui_arrow_right", arrow(P, 1))
    for name, fn in ICONS:
        sheet.add("icon_%s" % name, icon(P, fn))
    for k in range(1, 11):
        sheet.add("icon_skill%d" % k, icon(P, SKILLS[k - 1]))
    for label in KEYS:
        sheet.add("key_%s" % label.lower(), key(P, label))
    for b in ("a", "b", "x", "y"):
        sheet.add("pad_%s" % b, pad_button(P, b))
    sheet.add("pad_dpad", dpad(P, None))
    for d in ("up", "down", "left", "right"):
        sheet.add("pad_dpad_%s" % d, dpad(P, d))
    sheet.add("pad_stick", stick(P))
    sheet.add("pad_start", pad_start(P))
    return sheet


O = None  # set in helpers from the palette


# ---- frames ----------------------------------------------------------------------------------------
def panel(P, kind):
    """48 x 48, 16 px corners: a wooden frame with brass studs around parchment
    (or, for the dark panel, around deep plum felt)."""
    c = Canvas(48, 48)
    o = P["outline"][0]
    wd = P["wood"]
    inner = P["paper"] if kind == "paper" else [P["plum"][2], P["plum"][3], P["night"][0]]
    c.rrect(0, 0, 48, 48, 3, o)
    c.rrect(1, 1, 46, 46, 3, wd[1])
    for x in range(3, 45):
        c.put(x, 1, wd[0])
        c.put(x, 46, wd[3])
    for y in range(3, 45):
        c.put(1, y, wd[0])
        c.put(46, y, wd[2])
    c.rect(5, 5, 38, 38, wd[3])
    c.rect(6, 6, 36, 36, inner[1])
    for x in range(6, 42):
        c.put(x, 6, inner[2] if kind == "paper" else inner[2])
    for y in range(6, 42):
        c.put(6, y, inner[2] if kind == "paper" else inner[2])
    if kind == "paper":
        for x in range(7, 42):
            c.put(x, 41, inner[0])
        for y in range(7, 42):
            c.put(41, y, inner[0])
    # studs in the corners
    for sx, sy in ((3, 3), (44, 3), (3, 44), (44, 44)):
        c.rect(sx - 1, sy - 1, 2, 2, P["gold"][1])
        c.put(sx - 1, sy - 1, P["gold"][0])
    return c


def inset(P):
    """A sunken well for lists and text, 24 x 24, 6 px corners."""
    c = Canvas(24, 24)
    c.rrect(0, 0, 24, 24, 2, P["paper"][2])
    c.rrect(1, 1, 22, 22, 2, P["paper"][1])
    c.hline(2, 21, 1, P["cream"][2])
    c.vline(1, 2, 21, P["cream"][2])
    return c


def tooltip(P):
    """A small dark label box, 16 x 16, 5 px corners."""
    c = Canvas(16, 16)
    c.rrect(0, 0, 16, 16, 2, P["outline"][0])
    c.rrect(1, 1, 14, 14, 2, P["night"][0])
    c.hline(3, 12, 1, P["purple"][2])
    return c


def button(P, state):
    """48 x 24, 8 px corners. Normal: cream face with a wooden lip. Highlighted: warmer
    face and a gold rim. Pressed: pushed down, no lip. Selected: teal face with a gold
    rim and a check notch. Disabled: flat and grey."""
    c = Canvas(48, 24)
    o = P["outline"][0]
    face = {"normal": P["cream"], "highlighted": P["paper"], "pressed": P["cream"],
            "selected": P["teal"], "disabled": P["stone"]}[state]
    lip = {"normal": P["wood"][2], "highlighted": P["wood"][2], "pressed": None,
           "selected": P["teal"][3], "disabled": P["stone"][3]}[state]
    top = 2 if state == "pressed" else 0
    c.rrect(0, top, 48, 24 - top, 3, o)
    body_h = 24 - top - 2 - (3 if lip else 0)
    if lip:
        c.rrect(1, top + 1, 46, 22 - top, 3, lip)
    c.rrect(1, top + 1, 46, body_h, 3, face[1] if state != "pressed" else face[2])
    # bevel
    hi = face[0]
    for x in range(4, 44):
        c.put(x, top + 2, hi)
    if state == "highlighted" or state == "selected":
        rim = P["gold"][1]
        c.rrect(0, top, 48, 24 - top, 3, rim)
        c.rrect(1, top + 1, 46, 22 - top, 3, lip)
        c.rrect(1, top + 1, 46, body_h, 3, face[1])
        for x in range(4, 44):
            c.put(x, top + 2, hi)
        outline_around(c, [c], o)
    if state == "selected":
        for x, y in ((39, 9), (40, 10), (41, 11), (42, 10), (43, 9), (44, 8)):
            c.put(x - 2, y, P["white"][0])
    if state == "disabled":
        for x in range(6, 42, 4):
            c.put(x, 14, P["stone"][2])
    return c


def selection_frame(P):
    """32 x 32, 10 px corners: gold corner brackets with a soft inner glow."""
    c = Canvas(32, 32)
    g = P["gold"]
    o = P["outline"][0]
    for (cx, cy, sx, sy) in ((1, 1, 1, 1), (30, 1, -1, 1), (1, 30, 1, -1), (30, 30, -1, -1)):
        for i in range(9):
            for w in range(2):
                col = g[0] if w == 0 else g[1]
                c.put(cx + sx * i, cy + sy * w, col)
                c.put(cx + sx * w, cy + sy * i, col)
    for x in range(10, 22):
        c.put(x, 1, g[2][:3] + (120,))
        c.put(x, 30, g[2][:3] + (120,))
    for y in range(10, 22):
        c.put(1, y, g[2][:3] + (120,))
        c.put(30, y, g[2][:3] + (120,))
    outline_around(c, [c], o)
    return c


def slider_track(P):
    c = Canvas(32, 8)
    c.rrect(0, 0, 32, 8, 2, P["outline"][0])
    c.rrect(1, 1, 30, 6, 2, P["wood_dark"][2])
    c.hline(2, 29, 2, P["wood_dark"][3])
    return c


def slider_fill(P):
    c = Canvas(32, 8)
    t = P["tint"]
    c.rrect(1, 1, 30, 6, 2, t[1])
    c.hline(2, 29, 2, t[0])
    c.hline(2, 29, 6, t[3])
    return c


def slider_knob(P):
    c = Canvas(12, 16)
    g = P["gold"]
    c.rrect(1, 1, 10, 14, 2, g[1])
    c.vline(2, 3, 12, g[0])
    c.vline(9, 3, 12, g[2])
    c.hline(3, 8, 14, g[3])
    for y in (6, 8, 10):
        c.hline(4, 7, y, g[2])
    c.outline(P["outline"][0])
    return c


def toggle(P, on):
    c = Canvas(30, 16)
    o = P["outline"][0]
    track = P["green"] if on else P["stone"]
    c.rrect(0, 1, 30, 14, 5, o)
    c.rrect(1, 2, 28, 12, 5, track[2])
    c.rrect(2, 3, 26, 9, 4, track[1])
    kx = 16 if on else 2
    c.rrect(kx, 1, 12, 14, 4, o)
    c.rrect(kx + 1, 2, 10, 12, 4, P["cream"][1])
    c.rrect(kx + 1, 2, 10, 9, 4, P["cream"][0])
    if on:
        for x, y in ((5, 8), (6, 9), (7, 10), (8, 9), (9, 8), (10, 7), (11, 6)):
            c.put(x, y, P["white"][0])
    else:
        for x, y in ((19, 6), (20, 7), (21, 8), (22, 9), (23, 10), (23, 6), (22, 7), (20, 9), (19, 10)):
            c.put(x, y, P["stone"][3])
    return c


def bar_back(P):
    """Background of progress and mood bars, 24 x 8, 4 px caps."""
    c = Canvas(24, 8)
    c.rrect(0, 0, 24, 8, 2, P["outline"][0])
    c.rrect(1, 1, 22, 6, 2, P["night"][1])
    c.hline(2, 21, 1, P["night"][2])
    return c


def bar_fill(P):
    c = Canvas(24, 8)
    t = P["tint"]
    c.rrect(1, 1, 22, 6, 2, t[1])
    c.hline(2, 21, 2, t[0])
    c.hline(2, 21, 6, t[3])
    return c


def arrow(P, d):
    """A chunky gold arrow for the lobby's skin and preset switchers (12 x 14)."""
    c = Canvas(12, 14)
    g = P["gold"]
    pts = [(2, 1), (10.5, 7), (2, 13)] if d > 0 else [(10, 1), (1.5, 7), (10, 13)]
    c.polygon(pts, g[1])
    for y in range(14):
        for x in range(12):
            if c.opaque(x, y) and (y >= 7 or not c.opaque(x, y + 1)):
                if y >= 8:
                    c.put(x, y, g[2])
    c.put(3 if d > 0 else 8, 3, g[0])
    c.put(3 if d > 0 else 8, 4, g[0])
    c.put(4 if d > 0 else 7, 4, g[0])
    flipped = c if d > 0 else c
    flipped.outline(P["outline"][0])
    return flipped


# ---- icons (16 x 16) ----------------------------------------------------------------------------------
def icon(P, fn):
    c = Canvas(16, 16)
    fn(P, c)
    c.outline(P["outline"][0])
    return c


def _coin(P, c, cx=8, cy=8, r=5.5):
    g = P["gold"]
    c.ellipse(cx, cy, r, r, g[2])
    c.ellipse(cx - 0.4, cy - 0.4, r - 1, r - 1, g[1])
    c.ellipse(cx - 1, cy - 1, r - 2.6, r - 2.6, g[0])
    c.vline(int(cx), int(cy - r + 2.5), int(cy + r - 2.5), g[2])
    c.put(int(cx - r + 2), int(cy - r + 2), P["white"][0])


def i_coin(P, c):
    _coin(P, c)


def i_clock(P, c):
    c.ellipse(8, 8, 6.5, 6.5, P["wood"][1])
    c.ellipse(8, 8, 5, 5, P["paper"][0])
    o = P["outline"][0]
    c.vline(8, 4, 8, o)
    c.hline(8, 11, 8, o)
    c.put(8, 8, P["red"][1])
    c.put(5, 4, P["white"][0])


def i_customer(P, c):
    b = P["sky"]
    c.ellipse(8, 5.5, 3.2, 3.2, P["skin_tan"][1])
    c.rrect(3, 9, 10, 6, 2, b[1])
    c.hline(5, 10, 9, b[0])
    c.put(9, 5, P["outline"][0])
    c.put(7, 5, P["outline"][0])
    c.hline(5, 10, 2, P["hair_brown"][1])
    c.hline(4, 11, 3, P["hair_brown"][1])


def i_lock(P, c):
    s = P["silver"]
    c.ring(8, 6.5, 4, 2.4, s[2])
    c.rect(3, 7, 10, 8, P["gold"][1])
    c.hline(3, 12, 7, P["gold"][0])
    c.rect(7, 9, 2, 4, P["outline"][0])


def i_star(P, c):
    y = P["yellow"]
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = 7 if k % 2 == 0 else 3
        pts.append((8 + math.cos(a) * rr, 8.6 + math.sin(a) * rr))
    c.polygon(pts, y[1])
    c.put(7, 6, y[0])
    c.put(6, 7, y[0])


def i_heart(P, c):
    r = P["red"]
    c.grid("""
        .aaa...aaa.
        aaBBB.aBBBB
        aBBBBBBBBBc
        BBBBBBBBBBc
        .BBBBBBBBc.
        ..BBBBBBc..
        ...BBBBc...
        ....BBc....
        .....c.....
        """, {"a": r[0], "B": r[1], "c": r[2]}, 2, 3)
    c.put(3, 5, P["white"][0])


def i_flask(P, c):
    from . import flasks
    fill, glass = flasks.flask(P, "wish_small", filled=True)
    tinted = fill.copy()
    col = P["purple"][1]
    tinted.map(lambda x, y, p: (p[0] * col[0] // 255, p[1] * col[1] // 255, p[2] * col[2] // 255, p[3]))
    c.blit(tinted, 2, 1)
    c.blit(glass, 2, 1)


def i_check(P, c):
    g = P["green"]
    for x, y in ((3, 8), (4, 9), (5, 10), (6, 11), (7, 10), (8, 9), (9, 8), (10, 7), (11, 6), (12, 5)):
        c.rect(x, y, 2, 2, g[1])
        c.put(x, y, g[0])


def i_cross(P, c):
    r = P["red"]
    for i in range(9):
        c.rect(3 + i, 3 + i, 2, 2, r[1])
        c.rect(11 - i, 3 + i, 2, 2, r[1])


def i_gear(P, c):
    s = P["silver"]
    for k in range(8):
        a = k * math.pi / 4
        c.rect(int(round(7 + math.cos(a) * 5.2)), int(round(7 + math.sin(a) * 5.2)), 2, 2, s[2])
    c.ellipse(8, 8, 5, 5, s[1])
    c.ellipse(8, 8, 2, 2, P["outline"][0])
    c.put(6, 5, s[0])


def i_music(P, c):
    o = P["purple"]
    c.vline(6, 3, 11, o[1])
    c.vline(12, 2, 10, o[1])
    c.hline(6, 12, 2, o[1])
    c.hline(6, 12, 3, o[1])
    c.ellipse(4.5, 12, 2.2, 1.6, o[1])
    c.ellipse(10.5, 11, 2.2, 1.6, o[1])
    c.put(4, 11, o[0])


def _speaker(P, c):
    s = P["silver"]
    c.rect(2, 6, 3, 5, s[1])
    c.polygon([(5, 6), (9, 2.5), (9, 13.5), (5, 11)], s[1])
    c.put(6, 6, s[0])


def i_sound(P, c):
    _speaker(P, c)
    for y in range(5, 12):
        c.put(11, y, P["sky"][1])
    for y in range(3, 14):
        c.put(13 + (1 if y in (3, 13) else 0) - (1 if y in (3, 13) else 0), y, P["sky"][1])


def i_sound_off(P, c):
    _speaker(P, c)
    for i in range(5):
        c.put(10 + i, 5 + i, P["red"][1])
        c.put(14 - i, 5 + i, P["red"][1])


def i_pause(P, c):
    c.rect(4, 3, 3, 10, P["cream"][0])
    c.rect(9, 3, 3, 10, P["cream"][0])


def i_play(P, c):
    c.polygon([(5, 3), (12, 8), (5, 13)], P["green"][1])
    c.put(6, 6, P["green"][0])


def i_trophy(P, c):
    g = P["gold"]
    c.rect(4, 2, 8, 6, g[1])
    c.rect(5, 8, 6, 1, g[1])
    c.rect(7, 9, 2, 3, g[2])
    c.rect(5, 12, 6, 2, g[2])
    c.put(3, 3, g[1])
    c.put(2, 4, g[1])
    c.put(3, 6, g[1])
    c.put(12, 3, g[1])
    c.put(13, 4, g[1])
    c.put(12, 6, g[1])
    c.vline(6, 3, 6, g[0])


def i_player(P, c):
    g = P["green"]
    c.ellipse(8, 5, 3, 3, P["skin_pale"][1])
    c.polygon([(4, 15), (5, 9), (11, 9), (12, 15)], g[1])
    c.hline(5, 11, 2, P["hair_brown"][1])
    c.put(9, 5, P["outline"][0])


def i_mood(P, c):
    y = P["yellow"]
    c.ellipse(8, 8, 6.5, 6.5, y[1])
    c.ellipse(7, 7, 4, 4, y[0])
    o = P["outline"][0]
    c.put(6, 6, o)
    c.put(10, 6, o)
    for x, yy in ((5, 9), (6, 10), (7, 11), (8, 11), (9, 11), (10, 10), (11, 9)):
        c.put(x, yy, o)


def i_shop(P, c):
    r = P["red"]
    for x in range(2, 14):
        c.put(x, 4, r[1] if (x // 2) % 2 else P["white"][0])
        c.put(x, 5, r[2] if (x // 2) % 2 else P["cream"][1])
    c.rect(3, 6, 10, 7, P["wood"][1])
    c.rect(5, 8, 3, 5, P["wood"][3])
    c.rect(9, 8, 3, 3, P["sky"][0])
    c.hline(2, 13, 3, r[2])


def i_calendar(P, c):
    c.rect(2, 3, 12, 11, P["paper"][0])
    c.rect(2, 3, 12, 3, P["red"][1])
    for x in (5, 10):
        c.vline(x, 1, 4, P["silver"][2])
    for x in range(4, 13, 3):
        for y in range(8, 13, 3):
            c.rect(x, y, 2, 2, P["cream"][2])


ICONS = [("coin", i_coin), ("clock", i_clock), ("customer", i_customer), ("lock", i_lock),
         ("star", i_star), ("heart", i_heart), ("flask", i_flask), ("check", i_check),
         ("cross", i_cross), ("gear", i_gear), ("music", i_music), ("sound", i_sound),
         ("sound_off", i_sound_off), ("pause", i_pause), ("play", i_play), ("trophy", i_trophy),
         ("player", i_player), ("mood", i_mood), ("shop", i_shop), ("calendar", i_calendar)]


# ---- skill icons: one per skin skill (skins 1..10) --------------------------------------------------------
def _bolt(P, c, x, y):
    """A small lightning bolt: the 'faster' mark."""
    yl = P["yellow"]
    for dx, dy in ((2, 0), (1, 1), (2, 1), (0, 2), (1, 2), (1, 3), (2, 3), (3, 3), (2, 4), (1, 5)):
        c.put(x + dx, y + dy, yl[0] if dy < 3 else yl[1])


def s_tips(P, c):           # skin 1: items sold give tips
    _coin(P, c, 7, 9, 5)
    i_small_heart = [(11, 2), (13, 2), (10, 3), (11, 3), (12, 3), (13, 3), (14, 3), (11, 4), (12, 4),
                     (13, 4), (12, 5)]
    for x, y in i_small_heart:
        c.put(x, y, P["red"][1])


def s_brew(P, c):           # skin 2: faster brewing
    i_flask(P, c)
    _bolt(P, c, 11, 1)


def s_mortar(P, c):         # skin 3: faster grinding
    st = P["slate"]
    c.polygon([(2, 8), (13, 8), (11, 14), (4, 14)], st[1])
    c.hline(2, 13, 8, st[0])
    for i in range(7):
        c.put(6 + i // 2, 7 - i, P["oak"][1])
        c.put(7 + i // 2, 7 - i, P["oak"][0])
    _bolt(P, c, 11, 1)


def s_plant(P, c):          # skin 4: faster growing
    g = P["green"]
    c.polygon([(4, 11), (12, 11), (11, 15), (5, 15)], P["brick"][1])
    c.vline(8, 4, 10, g[2])
    c.ellipse(5.5, 6, 2.6, 1.6, g[1])
    c.ellipse(10.5, 5, 2.6, 1.6, g[1])
    c.put(10, 4, g[0])
    _bolt(P, c, 11, 8)


def s_furnace(P, c):        # skin 5: faster burning
    f = P["fire"]
    c.polygon([(3, 14), (4, 7), (6, 9), (7, 3), (9, 8), (11, 5), (12, 14)], f[2])
    c.polygon([(5, 14), (6, 10), (8, 11), (9, 8), (10, 14)], f[1])
    c.put(7, 12, f[0])
    _bolt(P, c, 11, 1)


def s_bucket(P, c):         # skin 6: buckets stay full
    wd = P["wood"]
    c.polygon([(3, 6), (13, 6), (12, 15), (4, 15)], wd[1])
    c.hline(3, 13, 6, wd[2])
    c.hline(4, 12, 7, P["water"][1])
    c.hline(3, 13, 11, P["iron"][1])
    # infinity mark
    for x, y in ((4, 2), (5, 1), (6, 2), (7, 3), (8, 2), (9, 1), (10, 2), (9, 3), (5, 3), (7, 1)):
        c.put(x + 1, y, P["sky"][0])


def s_speed(P, c):          # skin 7: walks faster
    r = P["red"]
    c.rect(6, 4, 4, 7, r[1])
    c.rect(6, 10, 8, 3, r[1])
    c.hline(6, 13, 13, P["cream"][1])
    c.vline(9, 4, 9, r[0])
    for y, x0 in ((5, 2), (8, 1), (11, 3)):
        c.hline(x0, x0 + 2, y, P["sky"][0])


def s_shield(P, c):         # skin 8: immune to enemies
    s = P["silver"]
    c.polygon([(3, 2), (13, 2), (13, 8), (8, 14.5), (3, 8)], s[1])
    c.polygon([(8, 2), (13, 2), (13, 8), (8, 14.5)], s[2])
    c.vline(8, 4, 12, P["red"][1])
    c.hline(5, 11, 6, P["red"][1])
    c.put(4, 3, s[0])


def s_bell(P, c):           # skin 9: the next customer comes sooner
    g = P["gold"]
    c.polygon([(8, 2), (12, 6), (13, 12), (3, 12), (4, 6)], g[1])
    c.polygon([(8, 2), (12, 6), (13, 12), (9, 12)], g[2])
    c.hline(2, 13, 12, g[2])
    c.rect(7, 13, 2, 2, g[2])
    c.put(6, 5, g[0])
    for y in (4, 7, 10):
        c.put(1, y, P["sky"][0])
        c.put(14, y, P["sky"][0])


def s_huge(P, c):           # skin 10: a huge flask brews in one run
    from . import flasks
    fill, glass = flasks.flask(P, "icon_big", filled=True)
    col = P["teal"][1]
    t = fill.copy()
    t.map(lambda x, y, p: (p[0] * col[0] // 255, p[1] * col[1] // 255, p[2] * col[2] // 255, p[3]))
    c.blit(t, -1, 0)
    c.blit(glass, -1, 0)
    font.draw(c, "1", 12, 1, P["white"][0], font.TINY)


SKILLS = [s_tips, s_brew, s_mortar, s_plant, s_furnace, s_bucket, s_speed, s_shield, s_bell, s_huge]


# ---- control glyphs ----------------------------------------------------------------------------------------
KEYS = ["W", "A", "S", "D", "E", "I", "J", "K", "L", "O", "Up", "Down", "Left", "Right",
        "Enter", "Space", "Esc", "Num1", "Num2", "Num3", "Num4", "Num5"]


def key(P, label):
    """A key cap: cream top with a wooden lip. Letters in the bold font; arrows drawn;
    longer names in the tiny font."""
    words = {"Enter": "ENTER", "Space": "SPACE", "Esc": "ESC"}
    if label in words:
        tw, _ = font.measure(words[label])
        w = max(16, tw + 8)
    elif label.startswith("Num"):
        w = 16
    else:
        w = 16
    h = 16
    c = Canvas(w, h)
    o = P["outline"][0]
    c.rrect(0, 0, w, h, 2, o)
    c.rrect(1, 1, w - 2, h - 2, 2, P["cream"][2])
    c.rrect(1, 1, w - 2, h - 5, 2, P["cream"][0])
    c.hline(2, w - 3, 1, P["white"][0])
    ink = P["ink"][0]
    if label in words:
        font.draw(c, words[label], (w - font.measure(words[label])[0]) // 2, 4, ink, font.TINY)
    elif label.startswith("Num"):
        font.draw(c, label[3], 6, 3, ink, font.BOLD)
        c.hline(3, 12, 11, P["cream"][2])
        c.put(3, 10, P["cream"][3])
    elif label in ("Up", "Down", "Left", "Right"):
        pts = {"Up": [(8, 3), (12, 8), (4, 8)], "Down": [(8, 10), (12, 5), (4, 5)],
               "Left": [(3, 6.5), (9, 2.5), (9, 10.5)], "Right": [(13, 6.5), (7, 2.5), (7, 10.5)]}
        c.polygon(pts[label], ink)
        if label == "Up":
            c.rect(7, 8, 2, 3, ink)
        elif label == "Down":
            c.rect(7, 2, 2, 3, ink)
        elif label == "Left":
            c.rect(9, 6, 3, 2, ink)
        else:
            c.rect(4, 6, 3, 2, ink)
    else:
        gw = len(font.BOLD[label][0])
        font.draw(c, label, (w - gw) // 2, 3, ink, font.BOLD)
    return c


PAD_COLOURS = {"a": "green", "b": "red", "x": "blue", "y": "yellow"}


def pad_button(P, b):
    """Round face buttons, each with its letter (the letter, not the colour, tells them apart)."""
    c = Canvas(16, 16)
    r = P[PAD_COLOURS[b]]
    c.ellipse(8, 8, 7.5, 7.5, P["outline"][0])
    c.ellipse(8, 8, 6.5, 6.5, r[2])
    c.ellipse(8, 7.5, 6, 5.6, r[1])
    c.put(4, 4, r[0])
    c.put(5, 3, r[0])
    letter = b.upper()
    gw = len(font.BOLD[letter][0])
    font.draw(c, letter, 8 - gw // 2, 4, P["white"][0], font.BOLD, shadow=r[3])
    return c


def dpad(P, lit):
    c = Canvas(17, 17)
    o = P["outline"][0]
    s = P["slate"]
    arms = {"up": (6, 1, 5, 6), "down": (6, 10, 5, 6), "left": (1, 6, 6, 5), "right": (10, 6, 6, 5)}
    c.rect(6, 1, 5, 15, s[1])
    c.rect(1, 6, 15, 5, s[1])
    if lit:
        x, y, w, h = arms[lit]
        c.rect(x, y, w, h, P["yellow"][1])
    tips = {"up": [(8, 2), (7, 3), (8, 3), (9, 3)], "down": [(8, 14), (7, 13), (8, 13), (9, 13)],
            "left": [(2, 8), (3, 7), (3, 8), (3, 9)], "right": [(14, 8), (13, 7), (13, 8), (13, 9)]}
    for d, pts in tips.items():
        for x, y in pts:
            c.put(x, y, P["white"][0] if d != lit else P["outline"][0])
    c.rect(7, 7, 3, 3, s[2])
    outline_around(c, [c], o)
    return c


def stick(P):
    c = Canvas(16, 16)
    s = P["slate"]
    c.ellipse(8, 8.5, 7.5, 7, P["outline"][0])
    c.ellipse(8, 8.5, 6.5, 6, s[2])
    c.ellipse(8, 7.5, 4.6, 4.4, P["outline"][0])
    c.ellipse(8, 7.5, 3.6, 3.4, s[0])
    c.ellipse(7.5, 7, 1.8, 1.6, P["white"][0])
    for x, y in ((8, 1), (1, 8), (15, 8), (8, 15)):
        c.put(x, y, P["yellow"][1])
    return c


def pad_start(P):
    c = Canvas(18, 12)
    c.rrect(0, 0, 18, 12, 4, P["outline"][0])
    c.rrect(1, 1, 16, 10, 4, P["slate"][1])
    for y in (3, 5, 7):
        c.hline(6, 11, y + 1, P["white"][0])
    return c
