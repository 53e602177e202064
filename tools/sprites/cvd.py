#!/usr/bin/env python3
"""Colour-blindness check of the colour types and their glyphs.

Simulates protanopia, deuteranopia and tritanopia (full dichromacy, the matrices of
Machado, Oliveira and Fernandes 2009, applied in linear sRGB) on the shop's colour types
(assets/colors/ShopColors.colors). Every pair of types whose simulated colours lie closer
than CONFUSED (CIE76 delta E) counts as confusable for that eye; such a pair must be told
apart by its glyphs' outlines (glyphs.png, outline_distance at least OUTLINE_APART).

Run from the repository root:  python3 tools/sprites/cvd.py [--png OUT.png]
                                   [--image SHOT.png PREFIX]
Prints the confusable pairs per simulation with their glyph outline distance and exits 1
if a confusable pair has glyphs too alike. --png writes a strip of potions with their
glyphs, normal and under each simulation, at x4; --image writes a screenshot as each
dichromat sees it (PREFIX_protan.png, PREFIX_deutan.png, PREFIX_tritan.png).
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from pixel import png  # noqa: E402
from pixel.canvas import Canvas, grey  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))
COLOURS = os.path.join(REPO, "assets", "colors", "ShopColors.colors")
SPRITES = os.path.join(REPO, "assets", "sprites")
TYPES = ["red", "yellow", "blue", "orange", "green", "purple", "black", "white", "gray", "brown"]

CONFUSED = 22.0       # delta E below which two colours are easily mistaken
OUTLINE_APART = 0.33  # share of the two shapes' union that must differ, at the best overlap

MATRICES = {
    "protan": ((0.152286, 1.052583, -0.204868),
               (0.114503, 0.786281, 0.099216),
               (-0.003882, -0.048116, 1.051998)),
    "deutan": ((0.367322, 0.860646, -0.227968),
               (0.280085, 0.672501, 0.047413),
               (-0.011820, 0.042940, 0.968881)),
    "tritan": ((1.255528, -0.076749, -0.178779),
               (-0.078411, 0.930809, 0.147602),
               (0.004733, 0.691367, 0.303900)),
}


def _to_linear(v):
    return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4


def _to_srgb(v):
    v = min(1.0, max(0.0, v))
    return v * 12.92 if v <= 0.0031308 else 1.055 * v ** (1 / 2.4) - 0.055


def simulate(rgb, kind):
    """rgb: three floats 0..1 (sRGB). Returns the colour as the given eye sees it."""
    if kind == "normal":
        return tuple(rgb)
    lin = [_to_linear(c) for c in rgb]
    m = MATRICES[kind]
    return tuple(_to_srgb(sum(m[i][j] * lin[j] for j in range(3))) for i in range(3))


def lab(rgb):
    r, g, b = (_to_linear(c) for c in rgb)
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116

    fx, fy, fz = f(x), f(y), f(z)
    return (116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz))


def delta_e(a, b):
    la, lb = lab(a), lab(b)
    return sum((u - v) ** 2 for u, v in zip(la, lb)) ** 0.5


def read_colours(path=COLOURS):
    out = {}
    with open(path, encoding="utf-8") as fh:
        for line in fh:
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            out[words[0].lower()] = tuple(float(w) for w in words[1:4])
    return out


def shape_mask(w, h, px, light=150):
    """The glyph's light shape (its fill and details, not the outline or the backing)."""
    return {(i % w, i // w) for i, p in enumerate(px) if p[3] > 128 and grey(p) >= light}


def outline_distance(a, b, reach=1):
    """How different two shapes are in outline: the smallest share of their union that is in
    only one of them, over every shift of up to `reach` pixels (so a nudge does not count)."""
    best = 1.0
    for dy in range(-reach, reach + 1):
        for dx in range(-reach, reach + 1):
            moved = {(x + dx, y + dy) for x, y in a}
            union = moved | b
            if union:
                best = min(best, len(moved ^ b) / len(union))
    return best


def load_glyphs(sprites=SPRITES):
    w, h, px = png.read(os.path.join(sprites, "glyphs.png"))
    out = {}
    with open(os.path.join(sprites, "glyphs.atlas"), encoding="utf-8") as fh:
        for line in fh.read().splitlines()[1:]:
            name, x, y, sw, sh = line.split()[:5]
            x, y, sw, sh = int(x), int(y), int(sw), int(sh)
            sub = [px[(y + j) * w + x + i] for j in range(sh) for i in range(sw)]
            out[name] = (sw, sh, sub)
    return out


def report(colours=None, glyphs=None):
    """Returns [(eye, a, b, colour delta E, outline distance)] for every confusable pair."""
    colours = colours or read_colours()
    glyphs = glyphs or load_glyphs()
    masks = {t: shape_mask(*glyphs["glyph_" + t]) for t in TYPES}
    rows = []
    for eye in ("normal", "protan", "deutan", "tritan"):
        seen = {t: simulate(colours[t], eye) for t in TYPES}
        for i, a in enumerate(TYPES):
            for b in TYPES[i + 1:]:
                d = delta_e(seen[a], seen[b])
                if d < CONFUSED:
                    rows.append((eye, a, b, d, outline_distance(masks[a], masks[b])))
    return rows


def strip(colours=None, glyphs=None, scale=4):
    """Potions (a tinted disc) with their glyph on top, one row per eye."""
    colours = colours or read_colours()
    glyphs = glyphs or load_glyphs()
    cell = 24
    eyes = ("normal", "protan", "deutan", "tritan")
    c = Canvas(cell * len(TYPES), cell * len(eyes), (40, 34, 40, 255))
    for row, eye in enumerate(eyes):
        for col, t in enumerate(TYPES):
            tint = tuple(int(round(v * 255)) for v in colours[t])
            c.ellipse(col * cell + 12, row * cell + 12, 11, 11, tint + (255,))
            w, h, px = glyphs["glyph_" + t]
            for j in range(h):
                for i in range(w):
                    p = px[j * w + i]
                    if p[3]:
                        c.blend(col * cell + 4 + i, row * cell + 4 + j, p)
        for col in range(len(TYPES)):
            for j in range(cell):
                for i in range(cell):
                    x, y = col * cell + i, row * cell + j
                    p = c.get(x, y)
                    s = simulate([v / 255 for v in p[:3]], eye)
                    c.put(x, y, tuple(int(round(v * 255)) for v in s) + (255,))
    return c.scaled(scale)


def simulate_image(path, out_path, eye):
    """Writes the picture at `path` (a screenshot) as the given eye sees it."""
    w, h, px = png.read(path)
    seen = {}
    out = []
    for p in px:
        key = p[:3]
        q = seen.get(key)
        if q is None:
            q = tuple(int(round(v * 255)) for v in simulate([c / 255 for c in key], eye))
            seen[key] = q
        out.append(q + (255,))
    png.write(out_path, w, h, out)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--png", default="")
    ap.add_argument("--image", nargs=2, metavar=("SHOT.png", "PREFIX"),
                    help="also write SHOT as protan, deutan and tritan eyes see it, to "
                         "PREFIX_protan.png and so on")
    args = ap.parse_args(argv)
    if args.image:
        for eye in MATRICES:
            simulate_image(args.image[0], "%s_%s.png" % (args.image[1], eye), eye)
    bad = 0
    for eye, a, b, d, o in report():
        ok = o >= OUTLINE_APART
        bad += not ok
        print("%-7s %-7s %-7s colour dE %5.1f  outline %.2f  %s"
              % (eye, a, b, d, o, "ok" if ok else "TOO ALIKE"))
    if args.png:
        s = strip()
        png.write(args.png, s.w, s.h, s.px)
    print("%d confusable pair(s) with glyphs too alike" % bad)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
