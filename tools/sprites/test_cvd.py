"""Checks of the colour-blindness simulation and of the glyphs it judges.

Run from the repository root:  python3 -m unittest discover -s tools/sprites -p 'test_*.py'
"""
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cvd  # noqa: E402
from pixel import png  # noqa: E402


class SimulationTest(unittest.TestCase):
    def test_dichromats_lose_the_axis_they_lack(self):
        red, green, blue, yellow = (0.87, 0.2, 0.22), (0.3, 0.74, 0.32), (0.2, 0.4, 0.9), \
            (0.98, 0.84, 0.22)
        normal = cvd.delta_e(red, green)
        for eye in ("protan", "deutan"):
            seen = cvd.delta_e(cvd.simulate(red, eye), cvd.simulate(green, eye))
            self.assertLess(seen, normal * 0.5, eye)
        # a red-weak eye still tells blue from yellow; a blue-weak eye tells red from green
        self.assertGreater(cvd.delta_e(cvd.simulate(blue, "protan"),
                                       cvd.simulate(yellow, "protan")), 50)
        self.assertGreater(cvd.delta_e(cvd.simulate(red, "tritan"),
                                       cvd.simulate(green, "tritan")), 40)
        for eye in ("protan", "deutan", "tritan"):
            for g in ((0, 0, 0), (0.5, 0.5, 0.5), (1, 1, 1)):
                for u, v in zip(cvd.simulate(g, eye), g):
                    self.assertAlmostEqual(u, v, delta=0.01)

    def test_outline_distance_ignores_a_nudge_but_not_a_new_shape(self):
        square = {(x, y) for x in range(2, 10) for y in range(2, 10)}
        nudged = {(x + 1, y) for x, y in square}
        disc = {(x, y) for x in range(12) for y in range(12) if (x - 5.5) ** 2 + (y - 5.5) ** 2 < 30}
        ring = disc - {(x, y) for x in range(12) for y in range(12)
                       if (x - 5.5) ** 2 + (y - 5.5) ** 2 < 9}
        self.assertEqual(cvd.outline_distance(square, nudged), 0.0)
        self.assertGreater(cvd.outline_distance(disc, ring), 0.15)
        self.assertGreater(cvd.outline_distance(square, {(x, y) for x in range(5, 7)
                                                         for y in range(12)}), 0.5)


    def test_a_screenshot_is_seen_through_each_eye(self):
        with tempfile.TemporaryDirectory() as tmp:
            shot = os.path.join(tmp, "shot.png")
            png.write(shot, 2, 1, [(128, 128, 128, 255), (222, 51, 56, 255)])
            out = os.path.join(tmp, "seen.png")
            cvd.simulate_image(shot, out, "deutan")
            w, h, px = png.read(out)
            self.assertEqual((w, h), (2, 1))
            self.assertTrue(all(abs(a - 128) <= 2 for a in px[0][:3]), px[0])
            self.assertLess(px[1][0] - px[1][1], 60, "red stays red to a green-weak eye")


class ShopColoursTest(unittest.TestCase):
    def test_colours_confused_by_some_eye_have_glyphs_of_different_outline(self):
        rows = cvd.report()
        pairs = {(eye, a, b) for eye, a, b, _, _ in rows}
        # the pairs a red-weak eye mixes up are found (else the check judges nothing)
        self.assertIn(("protan", "red", "brown"), pairs)
        self.assertIn(("protan", "blue", "purple"), pairs)
        too_alike = [r for r in rows if r[4] < cvd.OUTLINE_APART]
        self.assertEqual(too_alike, [])


if __name__ == "__main__":
    unittest.main()
