#!/usr/bin/env python3
"""The place generator's check of every zone against its longitude band, on place rows made
here (no catalogue input is needed)."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
sys.dont_write_bytecode = True

import gen_places  # noqa: E402


def row(name, zone_west_hours, west_minutes, daylight_saving=True):
    """A place as the generator's records hold it: word 0 with the zone in half hours west,
    latitude (unused by the check), longitude in arc-minutes west."""
    word0 = int(zone_west_hours * 2) % 48 | (0x40 if daylight_saving else 0)
    return name, (word0, 1800, west_minutes % 21600)


# Each row: the place, its zone (hours west), its longitude (arc-minutes west), and whether
# it lies outside its zone's band. Longitudes and zones are the database's and the clocks'.
ROWS = [
    ("El Paso on the database's central time", 6, 6389, True),
    ("El Paso on mountain time", 7, 6389, False),
    ("Evansville on eastern time", 5, 5254, True),
    ("Evansville on central time", 6, 5254, False),
    ("Pensacola on eastern time", 5, 5233, True),
    ("San Juan on eastern time", 5, 3960, True),
    ("San Juan on Atlantic time", 4, 3960, False),
    ("New York", 5, 4440, False),
    ("Paris on central European time", -1, -140, True),
    ("London", 0, 10, False),
    # 12 hours east and 12 west are one band: Auckland at 174.75 E.
    ("Auckland", -12, -10485, False),
    ("a place at 179 W on the zone 12 east", -12, 10740, False),
    # Exactly on the band's edge, 7.5 degrees from the zone's meridian, is inside.
    ("the edge of the zone 5 west", 5, 5 * 900 + 450, False),
    ("a minute past it", 5, 5 * 900 + 451, True),
    ("a half-hour zone, Bombay", -5.5, -4371, True),
    ("Delhi", -5.5, -4632, False),
]


class ZoneBands(unittest.TestCase):
    def test_rows_outside_their_band_are_outliers(self):
        for name, zone, west, outside in ROWS:
            with self.subTest(name):
                self.assertEqual(gen_places.zone_band_outliers([row(name, zone, west)]),
                                 {name} if outside else set())

    def test_unreviewed_outlier_fails_and_names_the_place(self):
        places = [row("El Paso TX", 6, 6389), row("New York NY", 5, 4440)]
        with self.assertRaises(SystemExit) as stop:
            gen_places.check_zone_bands(places, {})
        self.assertIn("El Paso TX", str(stop.exception.code))
        self.assertNotIn("New York NY", str(stop.exception.code))

    def test_reviewed_outlier_passes(self):
        places = [row("Paris", -1, -140), row("New York NY", 5, 4440)]
        gen_places.check_zone_bands(places, {"central European time": {"Paris"}})

    def test_reviewed_place_inside_its_band_fails_as_stale(self):
        places = [row("El Paso TX", 7, 6389)]
        with self.assertRaises(SystemExit) as stop:
            gen_places.check_zone_bands(places, {"reviewed once": {"El Paso TX"}})
        self.assertIn("El Paso TX", str(stop.exception.code))


if __name__ == "__main__":
    unittest.main()
