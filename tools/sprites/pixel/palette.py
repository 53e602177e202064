"""Reads the palette file: name -> list of colours (light to dark)."""
import os


def parse_hex(h):
    h = h.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), 255)


def load(path):
    pal = {}
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0] if raw.lstrip().startswith("#") else raw
            parts = line.split()
            if not parts:
                continue
            name, colours = parts[0], parts[1:]
            if not colours or not all(c.startswith("#") and len(c) == 7 for c in colours):
                raise ValueError("%s:%d: expected a name and #rrggbb colours" % (path, n))
            if name in pal:
                raise ValueError("%s:%d: colour %s defined twice" % (path, n, name))
            pal[name] = [parse_hex(c) for c in colours]
    return pal


class Palette(dict):
    """A dict of ramps; P.c('wood', 1) is one colour, P['wood'] the ramp."""

    def c(self, name, i=0):
        return self[name][i]


def default():
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    return Palette(load(os.path.join(here, "palette.txt")))
