#!/usr/bin/env python3
"""Regenerates every sprite sheet, atlas index, the contact sheet, the logo and the icons.

Run from the repository root:  python3 tools/sprites/generate.py
Options: --out DIR (default assets/sprites), --only NAME[,NAME] (some sheets only;
the contact sheet is then skipped), --quiet.
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from pixel import atlas, png  # noqa: E402
from pixel.palette import default as default_palette  # noqa: E402
from sheets import (characters, customers, enemies, items, stations, floor,  # noqa: E402
                    effects, ui, glyphs, logo, showcase)

SHEETS = [characters, customers, enemies, items, stations, floor, effects, ui, glyphs, logo]
REPO = os.path.dirname(os.path.dirname(HERE))


def build_all(P):
    sheets = [m.build(P) for m in SHEETS]
    return sheets + [showcase.build_from(P, sheets)]


def write_image(path, canvas):
    png.write(path, canvas.w, canvas.h, canvas.px)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(REPO, "assets", "sprites"))
    ap.add_argument("--only", default="")
    ap.add_argument("--quiet", action="store_true")
    args = ap.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    P = default_palette()
    only = set(filter(None, args.only.split(",")))
    built = []
    for module in SHEETS:
        name = module.__name__.split(".")[-1]
        if only and name not in only:
            continue
        sheet = module.build(P)
        sheet.write(args.out)
        built.append(sheet)
        for fname, canvas in getattr(module, "extra_images", lambda P: [])(P):
            write_image(os.path.join(args.out, fname), canvas)
        if not args.quiet:
            print("%-14s %3d sprites  %dx%d" % (sheet.name, len(sheet.sprites), sheet.width,
                                                sheet.height))
    if not only:
        sheet = showcase.build_from(P, built)
        sheet.write(args.out)
        if not args.quiet:
            print("%-14s %3d sprites  %dx%d" % (sheet.name, len(sheet.sprites), sheet.width,
                                                sheet.height))
        sheet = atlas.contact_sheet(built)
        write_image(os.path.join(args.out, "contact_sheet.png"), sheet)
        if not args.quiet:
            print("contact_sheet  %dx%d" % (sheet.w, sheet.h))
    return 0


if __name__ == "__main__":
    sys.exit(main())
