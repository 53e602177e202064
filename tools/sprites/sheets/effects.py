"""effects.png: small particle sprites. Numbered frames run from birth to fade.

Particles the game tints (dust puffs, bubbles, sparkles, the growth and grinding motes)
are drawn entirely in light greys; water, fire, smoke, hearts and coins keep their colours.
"""
import math

from pixel.atlas import Sheet
from pixel.canvas import Canvas, mix


def build(P):
    sheet = Sheet("effects", width=256)
    for i in range(3):
        sheet.add("fx_water_drop%d" % (i + 1), water_drop(P, i))
    for i in range(3):
        sheet.add("fx_splash%d" % (i + 1), splash(P, i))
    for i in range(3):
        sheet.add("fx_dust_puff%d" % (i + 1), dust_puff(P, i))
    for i in range(3):
        sheet.add("fx_sparkle%d" % (i + 1), sparkle(P, i))
    for i in range(3):
        sheet.add("fx_smoke%d" % (i + 1), smoke(P, i))
    for i in range(3):
        sheet.add("fx_bubble%d" % (i + 1), bubble(P, i))
    for i in range(2):
        sheet.add("fx_fire%d" % (i + 1), fire(P, i))
    sheet.add("fx_mote", mote(P))
    sheet.add("fx_leaf", leaf(P))
    sheet.add("fx_heart", heart(P))
    sheet.add("fx_coin", coin(P))
    sheet.add("fx_star", star(P))
    sheet.add("fx_flash", flash(P))
    return sheet


def water_drop(P, i):
    c = Canvas(8, 10)
    w = P["water"]
    if i == 0:
        c.grid("""
            ...a....
            ..aB....
            .aBBc...
            .BBBc...
            .BBcc...
            ..cc....
            """, {"a": w[0], "B": w[1], "c": w[2]}, 2, 2)
    elif i == 1:
        c.grid("""
            ..a..
            .aBc.
            .BBc.
            ..c..
            """, {"a": w[0], "B": w[1], "c": w[2]}, 2, 3)
    else:
        c.grid("""
            .a..
            aBc.
            .c..
            """, {"a": w[0], "B": w[1], "c": w[2]}, 3, 4)
    return c


def splash(P, i):
    c = Canvas(18, 12)
    w = P["water"]
    spread = [3, 5, 7][i]
    c.ellipse(9, 9, spread, 1.6 + i * 0.3, w[1][:3] + (200 - i * 50,))
    for k, dx in enumerate((-spread, -spread // 2, spread // 2, spread)):
        y = 7 - (3 - abs(k - 1.5)) * (1 + i * 0.3)
        c.put(9 + dx, int(y), w[0])
        c.put(9 + dx, int(y) + 1, w[1])
    return c


def dust_puff(P, i):
    c = Canvas(12, 12)
    t = P["tint"]
    r = [2.5, 3.8, 5][i]
    alpha = [255, 220, 140][i]
    for cx, cy, rr in ((6, 6.5, r), (4.2, 5.5, r * 0.7), (7.8, 5.2, r * 0.75)):
        c.ellipse(cx, cy, rr, rr * 0.85, t[2][:3] + (alpha,))
    c.ellipse(5.4, 5, r * 0.55, r * 0.45, t[0][:3] + (alpha,))
    return c


def sparkle(P, i):
    c = Canvas(9, 9)
    t = P["tint"]
    arm = [2, 4, 3][i]
    for k in range(1, arm + 1):
        a = 255 if k < arm else 160
        for dx, dy in ((k, 0), (-k, 0), (0, k), (0, -k)):
            c.put(4 + dx, 4 + dy, t[1][:3] + (a,))
    c.put(4, 4, t[0])
    if i == 1:
        for dx, dy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
            c.put(4 + dx, 4 + dy, t[2][:3] + (180,))
    return c


def smoke(P, i):
    c = Canvas(14, 14)
    s = [P["stone"][0], P["stone"][1], P["stone"][2]]
    r = [2.6, 4, 5.5][i]
    a = [220, 160, 90][i]
    c.ellipse(7, 7.5, r, r * 0.9, s[1][:3] + (a,))
    c.ellipse(6, 6.4, r * 0.6, r * 0.5, s[0][:3] + (a,))
    c.ellipse(8.5, 8.8, r * 0.5, r * 0.4, s[2][:3] + (a,))
    return c


def bubble(P, i):
    c = Canvas(10, 10)
    t = P["tint"]
    r = [2, 3.2, 4.3][i]
    c.ring(5, 5, r, max(0.0, r - 1.1), t[2])
    c.ellipse(5, 5, max(0.5, r - 1.1), max(0.5, r - 1.1), t[1][:3] + (90,))
    c.put(int(5 - r * 0.4), int(5 - r * 0.5), t[0])
    if i == 2:
        c.put(int(5 - r * 0.4) + 1, int(5 - r * 0.5), t[0])
    return c


def fire(P, i):
    c = Canvas(12, 14)
    f = P["fire"]
    c.grid("""
        ....d.....
        ...dd.....
        ...dcd....
        ..dcccd...
        ..dcbcd.d.
        .dcbbbcdd.
        .dcbabbcd.
        dcbbaabcd.
        dcbaaabcd.
        .dcbbbcd..
        ..dcccd...
        """ if i == 0 else """
        .....d....
        .....dd...
        ....dcd...
        ...dccd...
        .d.dcbcd..
        .ddcbbcd..
        .dcbbabcd.
        .dcbaabbcd
        .dcbaaabcd
        ..dcbbbcd.
        ...dcccd..
        """, {"a": f[0], "b": f[1], "c": f[2], "d": f[3]}, 1, 2)
    return c


def mote(P):
    c = Canvas(4, 4)
    t = P["tint"]
    c.rect(1, 1, 2, 2, t[1])
    c.put(1, 1, t[0])
    return c


def leaf(P):
    c = Canvas(8, 8)
    g = P["green"]
    c.grid("""
        ....aa
        ..aGGc
        .aGGc.
        aGGc..
        cc....
        """, {"a": g[0], "G": g[1], "c": g[2]}, 1, 1)
    return c


def heart(P):
    c = Canvas(11, 10)
    r = P["red"]
    c.grid("""
        .aa...aa.
        aaBB.aBBB
        aBBBBBBBc
        BBBBBBBBc
        .BBBBBBc.
        ..BBBBc..
        ...BBc...
        ....c....
        """, {"a": r[0], "B": r[1], "c": r[2]}, 1, 1)
    c.outline(P["outline"][0])
    c.put(2, 2, P["white"][0])
    return c


def coin(P):
    c = Canvas(11, 11)
    g = P["gold"]
    c.ellipse(5.5, 5.5, 4.5, 4.5, g[1])
    c.ellipse(5, 5, 3, 3, g[0])
    c.ring(5.5, 5.5, 4.6, 3.6, g[2])
    for y in range(3, 8):
        c.put(5, y, g[2])
    c.outline(P["outline"][0])
    c.put(3, 3, P["white"][0])
    return c


def star(P):
    c = Canvas(11, 11)
    y = P["yellow"]
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = 5 if k % 2 == 0 else 2.2
        pts.append((5.5 + math.cos(a) * rr, 5.8 + math.sin(a) * rr))
    c.polygon(pts, y[1])
    c.put(5, 4, y[0])
    c.put(4, 5, y[0])
    c.outline(P["outline"][0])
    return c


def flash(P):
    c = Canvas(16, 16)
    t = P["tint"]
    for k in range(8):
        a = k * math.pi / 4
        ln = 7 if k % 2 == 0 else 4
        for r in range(2, ln + 1):
            c.put(int(round(8 + math.cos(a) * r)), int(round(8 + math.sin(a) * r)),
                  t[1][:3] + (255 - r * 20,))
    c.ellipse(8, 8, 2.2, 2.2, t[0])
    return c
