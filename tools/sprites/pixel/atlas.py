"""Sheets of sprites: packing, the atlas index files and the contact sheet."""
import re

from . import png
from .canvas import Canvas
from . import font

NAME_RE = re.compile(r"^[a-z][a-z0-9]*(_[a-z0-9]+)*$")


class Sprite:
    def __init__(self, name, canvas, pivot, border=None):
        self.name = name
        self.canvas = canvas
        self.pivot = pivot
        self.border = border  # nine-slice insets (left, right, top, bottom) or None
        self.x = self.y = 0


class Sheet:
    """A named group of sprites packed into one PNG with an .atlas index."""

    def __init__(self, name, width=512, padding=2):
        self.name = name
        self.width = width
        self.padding = padding
        self.sprites = []
        self._names = set()
        self.height = 0

    def add(self, name, canvas, pivot=(0.5, 0.5), border=None):
        """border: nine-slice insets in pixels, one number for all four edges or
        (left, right, top, bottom); written into the atlas so the engine stretches the
        sprite without stretching its corners."""
        if isinstance(border, int):
            border = (border, border, border, border)
        if border is not None:
            left, right, top, bottom = border
            if min(border) < 0 or left + right > canvas.w or top + bottom > canvas.h:
                raise ValueError("border of %s larger than the sprite" % name)
        if not NAME_RE.match(name):
            raise ValueError("sprite name %r is not lower_snake_case" % name)
        if name in self._names:
            raise ValueError("sprite %r added twice" % name)
        if not (0.0 <= pivot[0] <= 1.0 and 0.0 <= pivot[1] <= 1.0):
            raise ValueError("pivot of %s outside 0..1" % name)
        self._names.add(name)
        self.sprites.append(Sprite(name, canvas, pivot, border))
        return canvas

    def pack(self):
        """Shelf packing in the order the sprites were added, so related sprites
        stay next to each other and the layout is the same on every run."""
        pad = self.padding
        x = y = pad
        shelf = 0
        for s in self.sprites:
            w, h = s.canvas.w, s.canvas.h
            if w + 2 * pad > self.width:
                raise ValueError("sprite %s is wider than sheet %s" % (s.name, self.name))
            if x + w + pad > self.width:
                x = pad
                y += shelf + pad
                shelf = 0
            s.x, s.y = x, y
            x += w + pad
            shelf = max(shelf, h)
        self.height = y + shelf + pad

    def render(self):
        self.pack()
        img = Canvas(self.width, self.height)
        for s in self.sprites:
            img.blit(s.canvas, s.x, s.y, mode="put")
        return img

    def atlas_text(self):
        lines = ["sheet %s.png" % self.name]
        for s in self.sprites:
            line = "%s %d %d %d %d %s %s" % (
                s.name, s.x, s.y, s.canvas.w, s.canvas.h, _num(s.pivot[0]), _num(s.pivot[1]))
            if s.border is not None:
                line += " border=%d,%d,%d,%d" % tuple(s.border)
            lines.append(line)
        return "\n".join(lines) + "\n"

    def write(self, folder):
        img = self.render()
        png.write("%s/%s.png" % (folder, self.name), img.w, img.h, img.px)
        with open("%s/%s.atlas" % (folder, self.name), "w", encoding="utf-8", newline="\n") as f:
            f.write(self.atlas_text())
        return img


def _num(v):
    s = "%.4f" % v
    s = s.rstrip("0").rstrip(".")
    return s if s else "0"


def contact_sheet(sheets, width=1400, scale=2):
    """Every sprite at 'scale' times its size on a checker board, with its name."""
    bg = (58, 44, 58, 255)
    head = (255, 226, 150, 255)
    label = (245, 232, 210, 255)
    chk = [(92, 80, 96, 255), (108, 96, 112, 255)]
    margin, gap = 8, 6
    placed = []  # (sheet title y) / sprite placements, computed first
    y = margin
    for sheet in sheets:
        placed.append(("title", sheet.name, margin, y))
        y += 16
        x = margin
        row_h = 0
        for s in sheet.sprites:
            sw, sh = s.canvas.w * scale, s.canvas.h * scale
            tw, th = font.measure(s.name)
            cw = max(sw, tw) + gap
            ch = sh + th + 3 + gap
            if x + cw > width - margin:
                x = margin
                y += row_h
                row_h = 0
            placed.append(("sprite", s, x, y))
            x += cw
            row_h = max(row_h, ch)
        y += row_h + 8
    img = Canvas(width, y + margin, bg)
    for kind, obj, x, yy in placed:
        if kind == "title":
            font.draw(img, obj + ".png", x, yy + 2, head, font.BOLD, shadow=(20, 14, 20, 255))
            continue
        s = obj
        sw, sh = s.canvas.w * scale, s.canvas.h * scale
        for j in range(sh):
            for i in range(sw):
                img.put(x + i, yy + j, chk[((i // 8) + (j // 8)) % 2])
        img.blit(s.canvas.scaled(scale), x, yy)
        font.draw(img, s.name, x, yy + sh + 2, label)
    return img
