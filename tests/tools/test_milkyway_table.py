#!/usr/bin/env python3
"""The comment above each Milky Way contour names the contour's own first point."""

import math
import os
import re
import unittest

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "catalog",
                     "generated", "milkyway.cpp")


class MilkyWayComments(unittest.TestCase):
    def test_each_contour_starts_where_its_comment_says(self):
        with open(TABLE, encoding="ascii") as f:
            text = f.read()
        found = re.findall(r"// [^\n]*, from (\d+\.\d\d)h ([+-]\d+\.\d)[^\n]*\n"
                           r"const SkyVector MilkyWayContour(\d)\[[^]]*\] = \{\s*"
                           r"\{(-?\d+), (-?\d+), (-?\d+)\}", text)
        self.assertEqual(len(found), 4)
        for ra_text, dec_text, contour, x, y, z in found:
            x, y, z = int(x), int(y), int(z)
            ra = (math.degrees(math.atan2(y, x)) / 15.0) % 24.0
            dec = math.degrees(math.atan2(z, math.hypot(x, y)))
            with self.subTest(contour=contour):
                self.assertAlmostEqual(ra, float(ra_text), delta=0.0051)
                self.assertAlmostEqual(dec, float(dec_text), delta=0.051)


if __name__ == "__main__":
    unittest.main()
