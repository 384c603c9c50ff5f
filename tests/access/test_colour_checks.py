#!/usr/bin/env python3
"""The colour maths the colour-vision check stands on, against published figures, and the
check's rule for colours that meet: their signs must be drawn, and differently."""
import os
import sys
import unittest

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from colour_science import (MACHADO, VISIONS, ciede2000, contrast, hex_colour, lab_of_linear,  # noqa: E402
                            luminance, simulate_linear, to_linear, to_srgb)
from colour_vision import check_view, region  # noqa: E402


class Ciede2000(unittest.TestCase):
    # Pairs from Sharma, Wu and Dalal (2005), the CIEDE2000 test data: hue wrap, grey, large
    # differences and the blue region where the rotation term acts.
    PAIRS = [
        ((50.0000, 2.6772, -79.7751), (50.0000, 0.0000, -82.7485), 2.0425),
        ((50.0000, 0.0000, 0.0000), (50.0000, -1.0000, 2.0000), 2.3669),
        ((50.0000, 2.4900, -0.0010), (50.0000, -2.4900, 0.0009), 7.1792),
        ((50.0000, 2.5000, 0.0000), (73.0000, 25.0000, -18.0000), 27.1492),
        ((50.0000, 2.5000, 0.0000), (56.0000, -27.0000, -3.0000), 31.9030),
        ((60.2574, -34.0099, 36.2677), (60.4626, -34.1751, 39.4387), 1.2644),
        ((22.7233, 20.0904, -46.6940), (23.0331, 14.9730, -42.5619), 2.0373),
        ((90.9257, -0.5406, -0.9208), (88.6381, -0.8985, -0.7239), 1.5381),
    ]

    def test_published_pairs(self):
        for a, b, want in self.PAIRS:
            self.assertAlmostEqual(ciede2000(a, b), want, places=3, msg=f"{a} {b}")
            self.assertAlmostEqual(ciede2000(b, a), want, places=3, msg="not symmetric")


class Simulation(unittest.TestCase):
    def test_greys_stay_grey(self):
        for vision in MACHADO:
            for g in (0.0, 0.2, 1.0):
                np.testing.assert_allclose(simulate_linear(np.array([g, g, g]), vision), [g, g, g], atol=2e-3)

    def test_red_and_green_meet_for_red_green_blindness(self):
        red, green = to_linear(hex_colour("#E0312C")), to_linear(hex_colour("#34C24A"))
        normal = ciede2000(lab_of_linear(red), lab_of_linear(green))
        deutan = ciede2000(lab_of_linear(simulate_linear(red, "deuteranopia")),
                           lab_of_linear(simulate_linear(green, "deuteranopia")))
        tritan = ciede2000(lab_of_linear(simulate_linear(red, "tritanopia")),
                           lab_of_linear(simulate_linear(green, "tritanopia")))
        self.assertGreater(normal, 60)
        self.assertLess(deutan, normal / 2)
        self.assertGreater(tritan, 50)  # blue-yellow blindness keeps red and green apart

    def test_srgb_round_trip_and_white_point(self):
        v = np.linspace(0, 1, 11)
        np.testing.assert_allclose(to_srgb(to_linear(v)), v, atol=1e-9)
        np.testing.assert_allclose(lab_of_linear(np.array([1.0, 1.0, 1.0])), [100, 0, 0], atol=0.01)


class SignRule(unittest.TestCase):
    """Red and green fall within ΔE 7 for deuteranopia, so only their signs can part them."""

    @staticmethod
    def picture(sign_a, sign_b):
        img = np.ones((60, 100, 3))
        img[0:20, 0:40] = to_linear(hex_colour("#C8322B"))
        img[0:20, 50:90] = to_linear(hex_colour("#2E9A45"))
        yy, xx = np.mgrid[0:20, 0:20]
        shapes = {"dot": (xx - 9.5) ** 2 + (yy - 9.5) ** 2 < 49,
                  "cross": (abs(xx - yy) < 3) | (abs(xx + yy - 19) < 3), None: np.zeros((20, 20), bool)}
        img[30:50, 0:20][shapes[sign_a]] = 0.0
        img[30:50, 50:70][shapes[sign_b]] = 0.0
        return img

    def problems(self, drawn, declared):
        regions = [region("red", "#C8322B", (0, 0, 40, 20), declared[0], (0, 30, 20, 20)),
                   region("green", "#2E9A45", (50, 0, 40, 20), declared[1], (50, 30, 20, 20))]
        problems = []
        check_view("V", regions, self.picture(*drawn), None, problems)
        return problems

    def test_different_signs_part_close_colours(self):
        self.assertEqual(self.problems(("dot", "cross"), ("dot", "cross")), [])

    def test_the_same_shape_does_not(self):
        found = self.problems(("dot", "dot"), ("dot", "cross"))
        self.assertTrue(any("red / green under deuteranopia" in p and "alike" in p for p in found), found)
        self.assertFalse(any("normal" in p for p in found), "the colours part in normal vision")

    def test_a_declared_sign_must_be_drawn(self):
        found = self.problems(("dot", None), ("dot", "cross"))
        self.assertIn("V: green: no sign 'cross' drawn (0.0% ink)", found)


class SignContrast(unittest.TestCase):
    """A black club drawn straight on the TV's blue is about 2.2:1; on a white badge it stands out."""

    @staticmethod
    def problems(badge):
        img = np.ones((40, 80, 3)) * to_linear(hex_colour("#2A3FD6"))
        img[0:40, 40:80] = to_linear(hex_colour("#F2E21B"))
        yy, xx = np.mgrid[0:40, 0:40]
        if badge:
            img[:, 0:40][(xx - 20) ** 2 + (yy - 20) ** 2 < 18 ** 2] = 1.0
        img[:, 0:40][(abs(xx - 20) < 8) & (abs(yy - 20) < 8)] = to_linear(hex_colour("#1A1A1A"))
        dot = (xx - 20) ** 2 + (yy - 20) ** 2 < 49
        img[:, 40:80][dot] = to_linear(hex_colour("#1A1A1A"))
        regions = [region("blue", "#2A3FD6", (0, 0, 6, 40), "club", (10, 10, 20, 20)),
                   region("yellow", "#F2E21B", (74, 0, 6, 40), "dot", (50, 10, 20, 20))]
        problems = []
        check_view("V", regions, img, None, problems)
        return problems

    def test_a_sign_faint_on_its_colour_is_named_in_every_vision(self):
        found = [p for p in self.problems(badge=False) if "stands out" in p]
        self.assertEqual(len(found), len(VISIONS), found)
        self.assertTrue(all(p.startswith("V: blue: the sign 'club' stands out 2.") for p in found), found)

    def test_a_white_badge_lifts_it(self):
        self.assertEqual(self.problems(badge=True), [])


class Greyscale(unittest.TestCase):
    def test_only_luminance_is_left(self):
        for colour in ("#E0312C", "#34C24A", "#2A3FD6"):
            lin = to_linear(hex_colour(colour))
            grey = simulate_linear(lin, "achromatopsia")
            np.testing.assert_allclose(grey, [luminance(lin)] * 3, atol=1e-9)
        self.assertAlmostEqual(contrast(1.0, 0.0), 21.0)


if __name__ == "__main__":
    unittest.main()
