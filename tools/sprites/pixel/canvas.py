"""An RGBA pixel canvas with the drawing helpers the sprites are made of.

Colours are (r, g, b, a) tuples of ints 0..255. CLEAR is the transparent pixel.
Coordinates are pixel columns (x, to the right) and rows (y, downwards).
"""

import math

CLEAR = (0, 0, 0, 0)


def mix(c1, c2, t):
    """Linear blend from c1 (t=0) to c2 (t=1), alpha included."""
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(c1, c2))


def with_alpha(c, a):
    return (c[0], c[1], c[2], a)


def grey(c):
    """Perceived brightness 0..255 of a colour (Rec. 601 weights)."""
    return int(round(0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]))


def hash2(x, y, seed=0):
    """Deterministic pseudo-random value in [0, 1) for a cell; used for texture noise."""
    h = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    h ^= h >> 16
    return (h & 0xFFFFFF) / float(0x1000000)


class Canvas:
    def __init__(self, w, h, fill=CLEAR):
        self.w = w
        self.h = h
        self.px = [fill] * (w * h)

    # ---- basic access -------------------------------------------------
    def inside(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y * self.w + x]
        return CLEAR

    def put(self, x, y, c):
        """Sets a pixel (replacing it); pixels outside the canvas are ignored."""
        if c is None:
            return
        if 0 <= x < self.w and 0 <= y < self.h:
            if c[3] == 255 or c[3] == 0:
                self.px[y * self.w + x] = c if c[3] else CLEAR
            else:
                self.blend(x, y, c)

    def blend(self, x, y, c):
        """Draws a pixel with source-over compositing."""
        if not (0 <= x < self.w and 0 <= y < self.h) or c[3] == 0:
            return
        d = self.px[y * self.w + x]
        sa = c[3] / 255.0
        da = d[3] / 255.0
        oa = sa + da * (1 - sa)
        if oa <= 0:
            self.px[y * self.w + x] = CLEAR
            return
        rgb = tuple(int(round((c[i] * sa + d[i] * da * (1 - sa)) / oa)) for i in range(3))
        self.px[y * self.w + x] = rgb + (int(round(oa * 255)),)

    def opaque(self, x, y):
        return self.get(x, y)[3] > 0

    def copy(self):
        c = Canvas(self.w, self.h)
        c.px = list(self.px)
        return c

    # ---- shapes ---------------------------------------------------------
    def rect(self, x, y, w, h, c):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.put(xx, yy, c)

    def frame(self, x, y, w, h, c):
        for xx in range(x, x + w):
            self.put(xx, y, c)
            self.put(xx, y + h - 1, c)
        for yy in range(y, y + h):
            self.put(x, yy, c)
            self.put(x + w - 1, yy, c)

    def hline(self, x0, x1, y, c):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            self.put(x, y, c)

    def vline(self, x, y0, y1, c):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            self.put(x, y, c)

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        while True:
            self.put(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def ellipse(self, cx, cy, rx, ry, c):
        """Filled ellipse around the point (cx, cy); centres may be half pixels."""
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                dx = (x + 0.5 - cx) / rx if rx else 0
                dy = (y + 0.5 - cy) / ry if ry else 0
                if dx * dx + dy * dy <= 1.0:
                    self.put(x, y, c)

    def ring(self, cx, cy, r_out, r_in, c):
        for y in range(int(cy - r_out) - 1, int(cy + r_out) + 2):
            for x in range(int(cx - r_out) - 1, int(cx + r_out) + 2):
                d2 = (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2
                if r_in * r_in <= d2 <= r_out * r_out:
                    self.put(x, y, c)

    def polygon(self, pts, c):
        """Filled polygon (even-odd rule, sampled at pixel centres)."""
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)) - 1, int(max(ys)) + 2):
            sy = y + 0.5
            xs = []
            n = len(pts)
            for i in range(n):
                x0, y0 = pts[i]
                x1, y1 = pts[(i + 1) % n]
                if (y0 <= sy < y1) or (y1 <= sy < y0):
                    xs.append(x0 + (sy - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(int(xs[i] + 0.5), int(xs[i + 1] + 0.5)):
                    self.put(x, y, c)

    def rrect(self, x, y, w, h, r, c):
        """Filled rectangle with rounded corners of radius r pixels."""
        r = max(0, min(r, w // 2, h // 2))
        for yy in range(h):
            cut = 0
            if yy < r:
                d = r - yy - 0.5
            elif yy >= h - r:
                d = yy - (h - r) + 0.5
            else:
                d = None
            if d is not None:
                cut = max(0, math.ceil(r - (max(0.0, r * r - d * d)) ** 0.5 - 0.25))
            for xx in range(cut, w - cut):
                self.put(x + xx, y + yy, c)

    # ---- text grids ----------------------------------------------------
    def grid(self, text, legend, x=0, y=0, flip=False):
        """Draws a text grid: each character is looked up in legend (a dict of colours);
        '.' and ' ' are transparent; characters missing from the legend are errors."""
        rows = grid_rows(text)
        width = max((len(r) for r in rows), default=0)
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch in ". ":
                    continue
                if ch not in legend:
                    raise KeyError("grid character %r has no colour" % ch)
                xx = x + (width - 1 - i if flip else i)
                col = legend[ch]
                if col is not None:
                    self.put(xx, y + j, col)

    # ---- composition ---------------------------------------------------
    def blit(self, src, x, y, flip=False, mode="over"):
        for j in range(src.h):
            for i in range(src.w):
                c = src.px[j * src.w + i]
                if c[3] == 0:
                    continue
                xx = x + (src.w - 1 - i if flip else i)
                if mode == "over":
                    self.blend(xx, y + j, c)
                else:
                    self.put(xx, y + j, c)

    def flipped(self):
        c = Canvas(self.w, self.h)
        for y in range(self.h):
            for x in range(self.w):
                c.px[y * self.w + x] = self.px[y * self.w + (self.w - 1 - x)]
        return c

    def scaled(self, k):
        c = Canvas(self.w * k, self.h * k)
        for y in range(c.h):
            for x in range(c.w):
                c.px[y * c.w + x] = self.px[(y // k) * self.w + (x // k)]
        return c

    def crop(self, x, y, w, h):
        c = Canvas(w, h)
        for j in range(h):
            for i in range(w):
                c.px[j * w + i] = self.get(x + i, y + j)
        return c

    def shifted(self, dx, dy):
        c = Canvas(self.w, self.h)
        c.blit(self, dx, dy, mode="put")
        return c

    def map(self, fn):
        """Replaces every opaque pixel p by fn(x, y, p) (None keeps it)."""
        for y in range(self.h):
            for x in range(self.w):
                p = self.px[y * self.w + x]
                if p[3]:
                    q = fn(x, y, p)
                    if q is not None:
                        self.px[y * self.w + x] = q

    def recolor(self, table):
        """Replaces exact colours by others (a dict old -> new)."""
        self.map(lambda x, y, p: table.get(p))

    def bbox(self):
        xs = [i % self.w for i, p in enumerate(self.px) if p[3]]
        ys = [i // self.w for i, p in enumerate(self.px) if p[3]]
        if not xs:
            return None
        return min(xs), min(ys), max(xs), max(ys)

    # ---- pixel-art passes ---------------------------------------------------
    def outline(self, col, diagonal=False, only_on=None, blend_with=None):
        """Adds a one-pixel outline around every opaque area.

        col is the outline colour; with blend_with=t the outline takes the colour of
        the neighbouring pixel darkened towards col by t (a coloured 'sel-out' line).
        only_on: if given, a canvas; outline pixels are only placed where it is
        transparent (so an outline can stop at an underlying layer)."""
        add = []
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y * self.w + x][3]:
                    continue
                near = [(0, -1), (1, 0), (0, 1), (-1, 0)]
                if diagonal:
                    near += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
                src = None
                for dx, dy in near:
                    p = self.get(x + dx, y + dy)
                    if p[3] > 128:
                        src = p
                        break
                if src is None:
                    continue
                if only_on is not None and only_on.opaque(x, y):
                    continue
                c = col if blend_with is None else mix(src[:3] + (255,), col, blend_with)
                add.append((x, y, c))
        for x, y, c in add:
            self.px[y * self.w + x] = c
        return self

    def inner_edge(self, col, side="all"):
        """Recolours opaque pixels that border transparency on the given side
        ('top', 'bottom', 'left', 'right' or 'all')."""
        dirs = {"top": [(0, -1)], "bottom": [(0, 1)], "left": [(-1, 0)], "right": [(1, 0)]}
        use = dirs.get(side, [(0, -1), (0, 1), (-1, 0), (1, 0)])
        hits = []
        for y in range(self.h):
            for x in range(self.w):
                if not self.opaque(x, y):
                    continue
                for dx, dy in use:
                    if not self.opaque(x + dx, y + dy):
                        hits.append((x, y))
                        break
        for x, y in hits:
            self.put(x, y, col)


def grid_rows(text):
    rows = [r.rstrip() for r in text.strip("\n").split("\n")]
    # common indentation is removed so grids can be indented in the source
    ind = min((len(r) - len(r.lstrip()) for r in rows if r.strip()), default=0)
    return [r[ind:] for r in rows]


def shade(canvas, mask_colour, ramp, light=(1, -1), depth=1):
    """Shades every pixel of exactly mask_colour with a light-to-dark ramp
    [highlight, base, shadow(, deep shadow)]. Light comes from the direction
    (lx, ly): pixels on the shape's edge towards the light get the highlight,
    pixels within 'depth' of the edge away from the light get the shadow (and
    the outermost of them the deep shadow when the ramp has one and depth > 1)."""
    lx, ly = light
    pts = [(x, y) for y in range(canvas.h) for x in range(canvas.w)
           if canvas.get(x, y) == mask_colour]
    inside = set(pts)

    def steps(x, y, dx, dy, limit):
        n = 0
        while n < limit and (x + dx * (n + 1), y + dy * (n + 1)) in inside:
            n += 1
        return n + 1  # 1 means the next pixel is already outside

    out = {}
    for x, y in pts:
        away = min(steps(x, y, -lx, 0, depth + 1) if lx else 99,
                   steps(x, y, 0, -ly, depth + 1) if ly else 99)
        toward = min(steps(x, y, lx, 0, 2) if lx else 99,
                     steps(x, y, 0, ly, 2) if ly else 99)
        if away <= depth:
            c = ramp[3] if (len(ramp) > 3 and depth > 1 and away == 1) else ramp[2]
        elif toward == 1:
            c = ramp[0]
        else:
            c = ramp[1]
        out[(x, y)] = c
    for (x, y), c in out.items():
        canvas.put(x, y, c)


def outline_around(target, layers, col, diagonal=False):
    """Draws col into target on every transparent pixel (of all layers together)
    that touches an opaque pixel of any layer: one outline around the union."""
    w, h = target.w, target.h

    def solid(x, y):
        return any(l.opaque(x, y) for l in layers)

    near = [(0, -1), (1, 0), (0, 1), (-1, 0)]
    if diagonal:
        near += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
    hits = []
    for y in range(h):
        for x in range(w):
            if solid(x, y):
                continue
            if any(solid(x + dx, y + dy) for dx, dy in near):
                hits.append((x, y))
    for x, y in hits:
        target.put(x, y, col)
    return target
