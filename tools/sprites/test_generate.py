"""Checks of the sprite generator and of the committed sheets.

Run from the repository root:  python3 -m unittest discover -s tools/sprites -p 'test_*.py'
"""
import os
import re
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import cvd  # noqa: E402
import generate  # noqa: E402
from pixel import png  # noqa: E402
from pixel.canvas import grey  # noqa: E402
from pixel.palette import default  # noqa: E402

ASSETS = os.path.join(generate.REPO, "assets", "sprites")


class GeneratorTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.P = default()
        cls.sheets = generate.build_all(cls.P)
        for s in cls.sheets:
            s.pack()
        cls.sprites = {sp.name: sp for s in cls.sheets for sp in s.sprites}

    def test_names_unique_and_snake_case(self):
        names = [sp.name for s in self.sheets for sp in s.sprites]
        self.assertEqual(len(names), len(set(names)), "a sprite name is used twice")
        for n in names:
            self.assertRegex(n, r"^[a-z][a-z0-9]*(_[a-z0-9]+)*$")

    def test_rectangles_inside_their_sheet_and_apart(self):
        for s in self.sheets:
            rects = []
            for sp in s.sprites:
                x, y, w, h = sp.x, sp.y, sp.canvas.w, sp.canvas.h
                self.assertTrue(0 <= x and 0 <= y and x + w <= s.width and y + h <= s.height,
                                "%s lies outside %s" % (sp.name, s.name))
                for (n2, x2, y2, w2, h2) in rects:
                    overlap = x < x2 + w2 and x2 < x + w and y < y2 + h2 and y2 < y + h
                    self.assertFalse(overlap, "%s overlaps %s" % (sp.name, n2))
                rects.append((sp.name, x, y, w, h))

    def test_tinted_parts_are_greyscale_and_have_an_overlay(self):
        fills = [n for n in self.sprites if n.endswith("_fill")]
        self.assertGreater(len(fills), 20)
        for n in fills:
            base = n[:-len("_fill")]
            partner = [base + s for s in ("_outline", "_glass", "_back") if base + s in self.sprites]
            if base.startswith("ui_"):
                partner = partner or ["ui"]  # bar and slider fills sit on their own track
            self.assertTrue(partner, "%s has no untinted partner" % n)
            c = self.sprites[n].canvas
            if partner[0] != "ui":
                o = self.sprites[partner[0]].canvas
                self.assertEqual((c.w, c.h), (o.w, o.h), "%s and its partner differ in size" % n)
            for p in c.px:
                if p[3]:
                    self.assertTrue(p[0] == p[1] == p[2], "%s has a coloured pixel %r" % (n, p))

    def test_glyphs_differ_in_greyscale(self):
        names = ["glyph_%s" % c for c in ("red", "yellow", "blue", "orange", "green", "purple",
                                           "black", "white", "gray", "brown")]
        imgs = {n: [grey(p) if p[3] else 0 for p in self.sprites[n].canvas.px] for n in names}
        for i, a in enumerate(names):
            for b in names[i + 1:]:
                diff = sum(1 for u, v in zip(imgs[a], imgs[b]) if abs(u - v) > 60)
                self.assertGreaterEqual(diff, 12, "%s and %s look alike in greyscale" % (a, b))

    def test_glyphs_differ_in_outline(self):
        # Colour-weak eyes tell the glyphs apart by shape alone: every pair must differ in
        # outline, not just in its grey detail (cvd.py holds the confusable pairs to more).
        names = ["glyph_%s" % c for c in cvd.TYPES]
        masks = {}
        for n in names:
            c = self.sprites[n].canvas
            self.assertEqual((c.w, c.h), (16, 16), n)
            masks[n] = cvd.shape_mask(c.w, c.h, c.px)
            self.assertGreaterEqual(len(masks[n]), 40, "%s is too small to read" % n)
        for i, a in enumerate(names):
            for b in names[i + 1:]:
                d = cvd.outline_distance(masks[a], masks[b])
                self.assertGreaterEqual(d, 0.22, "%s and %s have nearly the same outline" % (a, b))

    def test_frames_the_game_needs_exist(self):
        need = []
        for k in range(11):
            for f in ("stand", "idle", "walk1", "walk2"):
                need += ["player_skin%d_%s_body" % (k, f), "player_skin%d_%s_clothing" % (k, f)]
            need += ["customer_look%d_walk%d" % (k, f) for f in range(1, 5)]
        for kind in ("thief", "thief_elite", "ghost", "ghost_elite"):
            need += ["enemy_%s_%s" % (kind, f) for f in
                     ("idle1", "idle2", "walk1", "walk2", "steal", "flee")]
        need += ["enemy_slime_%s_fill" % f for f in ("idle1", "idle2", "walk1", "walk2", "steal", "flee")]
        need += ["watering_can_lv%d_%s" % (lv, s) for lv in range(4) for s in ("empty", "full")]
        need += ["icon_skill%d" % k for k in range(1, 11)]
        missing = [n for n in need if n not in self.sprites]
        self.assertEqual(missing, [])

    def test_wall_top_variants_keep_the_row_lines_and_differ(self):
        """Any variant may stand beside any other: the two row lines are the same dark line in
        every one, and no two variants are the same picture."""
        names = ["wall_top", "wall_top2", "wall_top3", "wall_top4"]
        tops = [self.sprites[n].canvas for n in names]
        line = [tops[0].px[15 * 32 + x] for x in range(32)]
        for n, c in zip(names, tops):
            for y in (15, 31):
                self.assertEqual([c.px[y * 32 + x] for x in range(32)], line, n)
        pictures = {tuple(c.px) for c in tops}
        self.assertEqual(len(pictures), len(names))

    def test_png_round_trip_and_repeatable_encoding(self):
        c = self.sprites["potion_small_glass"].canvas
        data = png.encode(c.w, c.h, c.px)
        self.assertEqual(data, png.encode(c.w, c.h, list(c.px)))
        w, h, px = png.decode(data)
        self.assertEqual((w, h, px), (c.w, c.h, c.px))


class CommittedAssetsTest(unittest.TestCase):
    """The committed sheets are exactly what the generator makes (so regeneration is
    deterministic and nobody forgot to regenerate after changing a source)."""

    def test_regeneration_matches_committed_files(self):
        with tempfile.TemporaryDirectory() as tmp:
            generate.main(["--out", tmp, "--quiet"])
            made = sorted(os.listdir(tmp))
            committed = sorted(f for f in os.listdir(ASSETS) if f.endswith((".png", ".atlas")))
            self.assertEqual(made, committed)
            stale = []
            for f in made:
                with open(os.path.join(tmp, f), "rb") as a, open(os.path.join(ASSETS, f), "rb") as b:
                    if a.read() != b.read():
                        stale.append(f)
            self.assertEqual(stale, [], "run python3 tools/sprites/generate.py and commit")

    def test_atlas_files_describe_their_sheets(self):
        line_re = re.compile(r"^([a-z0-9_]+) (\d+) (\d+) (\d+) (\d+) ([0-9.]+) ([0-9.]+)"
                             r"(?: border=(\d+),(\d+),(\d+),(\d+))?$")
        atlases = [f for f in os.listdir(ASSETS) if f.endswith(".atlas")]
        self.assertGreaterEqual(len(atlases), 10)
        for f in atlases:
            with open(os.path.join(ASSETS, f), encoding="utf-8") as fh:
                lines = fh.read().splitlines()
            self.assertEqual(lines[0], "sheet %s.png" % f[:-len(".atlas")])
            w, h, _ = png.read(os.path.join(ASSETS, lines[0].split(" ", 1)[1]))
            for line in lines[1:]:
                m = line_re.match(line)
                self.assertIsNotNone(m, "%s: bad line %r" % (f, line))
                x, y, sw, sh = (int(m.group(i)) for i in range(2, 6))
                px, py = float(m.group(6)), float(m.group(7))
                self.assertTrue(x + sw <= w and y + sh <= h, "%s: %s outside the sheet" % (f, line))
                self.assertTrue(0 <= px <= 1 and 0 <= py <= 1, "%s: %s pivot" % (f, line))
                if m.group(8) is not None:
                    left, right, top, bottom = (int(m.group(i)) for i in range(8, 12))
                    self.assertTrue(left + right <= sw and top + bottom <= sh,
                                    "%s: %s border larger than the sprite" % (f, line))

    def test_stretching_parts_carry_their_nine_slice_insets(self):
        with open(os.path.join(ASSETS, "ui.atlas"), encoding="utf-8") as fh:
            borders = {l.split(" ")[0]: l.split(" border=")[1] for l in fh.read().splitlines()
                       if " border=" in l}
        self.assertEqual(borders["ui_panel"], "16,16,16,16")
        self.assertEqual(borders["ui_selection_frame"], "10,10,10,10")
        for state in ("normal", "highlighted", "pressed", "selected", "disabled"):
            self.assertEqual(borders["ui_button_%s" % state], "8,8,8,8")
        self.assertNotIn("icon_coin", borders)


if __name__ == "__main__":
    unittest.main()
