#!/usr/bin/env python3
"""Writes the first versions of the shop maps (assets/maps/*.png) from the text grids below.

The committed PNGs are the maps: edit them in any image editor. This script only helps to draw
a new map as text; it reads the colour legend from assets/maps/legend.txt. A space is outside
the shop (transparent), '.' plain floor (white). The top line of a grid is the top of the image.

    python3 tools/maps/make_maps.py            # writes every map
    python3 tools/maps/make_maps.py solo       # just that one
"""
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MAPS = os.path.join(ROOT, "assets", "maps")

SOLO = """
~~~~~~~~~~~~~~~~
#=w=s==D=h=w=c=#
#agilm..$tvzAEH#
#P.....S.....QO#
#J.d...e...f..N#
#.CCCCCCCCCCCCC#
#L............L#
#W!.rR.y[.b];?T#
#..............#
#M().B++X++F8.G#
#>.............#
#U.<I^.K{..1Y++#
#k.n9...}567.ox#
################
"""

COOP = """
~~~~~~~~~~~~~~~~~~~~~~
#=w=s=h==w=D=w==c=s=w#
#agilmtv$......zAEHJN#
#P.........S.......QO#
#......d...e...f.....#
#.CCCCCCCCCCCCCCCCCCC#
#L.........u........L#
#W!.rR.y[.b]?.r..y..b#
#...................T#
#M(.B++X++.F..G8.B++9#
#....................#
#M).U<>.Y++....^I.{K}#
#....1...2....3...4..#
#k.n...............;W#
#ox.567...q.......k.j#
######################
"""

# The left half of the versus shop; the right half is its mirror image. The middle column is
# the customers' aisle between two counters.
VERSUS_LEFT = """
~~~~~~~~~~~~~
#=w=s==h=w=c=
#....?..;...|
#W!.rR.y[]b.V
#...........|
#M(.B++X++..V
#)..........|
#U<.I^.K{}1.V
#...........|
#F>.G89Y++3.|
#k.n.......T|
#L.........o|
#############
"""
# The aisle: the customers' door and places, then four decorations below the last place,
# where no one walks. The serving hatches (V) beside the places are where each side sets the
# potion down for the customer.
VERSUS_MIDDLE = "~DSd.e.fagmv#"


def read_legend():
    legend = {}
    with open(os.path.join(MAPS, "legend.txt"), encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            parts = line.split()
            colour, char = parts[0], parts[1]
            legend[char] = tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4)) + (255,)
    legend["."] = (255, 255, 255, 255)
    legend[" "] = (0, 0, 0, 0)
    return legend


def rows_of(text):
    rows = [r for r in text.split("\n") if r != ""]
    if len({len(r) for r in rows}) != 1:
        raise SystemExit("map rows differ in length: " + repr([len(r) for r in rows]))
    width = max(len(r) for r in rows)
    return [r.ljust(width) for r in rows]


def versus_rows():
    left = rows_of(VERSUS_LEFT)
    out = []
    if len(VERSUS_MIDDLE) != len(left):
        raise SystemExit("the versus aisle needs one character per row")
    for i, row in enumerate(left):
        # Mirrored, the brewing stand still reads water, dust, flask from left to right, and
        # the right side's players are 2 and 4.
        right = row[::-1]
        for stand in "BXY":
            right = right.replace("++" + stand, stand + "++")
        right = right.translate(str.maketrans("13", "24"))
        out.append(row + VERSUS_MIDDLE[i] + right)
    return out


def write_png(path, rows, legend):
    height, width = len(rows), len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for ch in row:
            if ch not in legend:
                raise SystemExit(f"{path}: no legend entry for {ch!r}")
            raw.extend(legend[ch])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)
    print(f"{os.path.relpath(path, ROOT)}: {width} x {height}")


def main(argv):
    legend = read_legend()
    maps = {"solo": rows_of(SOLO), "coop": rows_of(COOP), "versus": versus_rows()}
    wanted = argv or list(maps)
    for name in wanted:
        write_png(os.path.join(MAPS, f"shop_{name}.png"), maps[name], legend)


if __name__ == "__main__":
    main(sys.argv[1:])
