#!/usr/bin/env python3
"""Writes src/catalog/generated/messier.cpp: the 109 Messier records (M102 has none) with
their names and positions, and the empty 110th slot.

Usage: tools/gen_messier.py [output root]   (the repository root by default)

Input: the deep-sky catalogue of Debian's kstars-data (usr/share/kstars/OpenNGC.kscat, an
SQLite file), whose rows named "M <n>" give J2000 right ascension and declination. Six
records keep the vectors the program has always shown for them (PINNED below).
"""

import math
import os
import re
import sqlite3
import sys

from table_emit import (KSTARS, banner, c_string, output_root, require_input, sky_vector,
                        write_generated)

SCRIPT = "gen_messier.py"
CATALOGUE = os.path.join(KSTARS, "OpenNGC.kscat")

# The names in record order, stored as the program shows them.
MESSIER_NAMES = [
    'M1-Crab Nebula',
    'M2-Globular',
    'M3-Globular*',
    'M4-Globular*',
    'M5-Globular*',
    'M6-Open*',
    'M7-Open*',
    'M8-Lagoon*',
    'M9-Globular',
    'M10-Globular',
    'M11-Open',
    'M12-Globular',
    'M13-Globular*',
    'M14-Globular',
    'M15-Globular*',
    'M16-Emission',
    'M17-Nebula',
    'M18-Open',
    'M19-Globular',
    'M20-Triffid',
    'M21-Open',
    'M22-Globular*',
    'M23-Open',
    'M24-Star Cloud',
    'M25-Open',
    'M26-Open',
    'M27-Dumbbell',
    'M28-Globular',
    'M29-Open',
    'M30-Globular',
    'M31-Andomeda*',
    'M32-Elliptical',
    'M33-Spiral',
    'M34-Open',
    'M35-Open',
    'M36-Open',
    'M37-Open',
    'M38-Open',
    'M39-Open',
    'M40-Stars',
    'M41-Open',
    'M42-Great Neb*',
    'M43-Grt Neb  2',
    'M44-Beehive*',
    'M45-Pleiades*',
    'M46-Open',
    'M47-Open',
    'M48-Open',
    'M49-Elliptical',
    'M50-Open',
    'M51-Whirlpool',
    'M52-Open',
    'M53-Globular',
    'M54-Globular',
    'M55-Globular',
    'M56-Globular',
    'M57-Ring Neb*',
    'M58-Barred',
    'M59-Elliptical',
    'M60-Elliptical',
    'M61-Spiral',
    'M62-Globular',
    'M63-Spiral',
    'M64-Spiral',
    'M65-Spiral',
    'M66-Spiral',
    'M67-Open',
    'M68-Globular',
    'M69-Globular',
    'M70-Globular',
    'M71-Globular',
    'M72-Globular',
    'M73-Stars',
    'M74-Spiral',
    'M75-Globular',
    'M76-Nebula',
    'M77-Spiral',
    'M78-Nebula',
    'M79-Globular',
    'M80-Globular',
    'M81-Spiral',
    'M82-Galaxy',
    'M83-Spiral',
    'M84-Elliptical',
    'M85-Elliptical',
    'M86-Elliptical',
    'M87-Elliptical',
    'M88-Spiral',
    'M89-Elliptical',
    'M90-Spiral',
    'M91-Barred',
    'M92-Globular',
    'M93-Open',
    'M94-Spiral',
    'M95-Barred',
    'M96-Spiral',
    'M97-Owl Neb',
    'M98-Spiral',
    'M99-Spiral',
    'M100-Spiral',
    'M101-Spiral',
    'M103-Open',
    'M104-Sombrero',
    'M105-Elliptical',
    'M106-Spiral',
    'M107-Globular',
    'M108-Spiral',
    'M109-Barred',
    'M110-Elliptical',
]

# Records whose vectors are fixed to the values the program has always used. They come from
# older charts and sit up to 0.7 degrees from the catalogue (M1 and M110 the most); a pinned
# vector further than a degree away would mean a wrong number here.
PINNED = {
    1: (3072, 30197, 12284),     # 5h36.8m +22:01
    31: (24197, 4594, 21612),    # 0h43.0m +41:16
    42: (3552, 32429, -3074),    # 5h35.0m -5:23
    45: (16288, 25082, 13388),   # 3h48.0m +24:07
    103: (14733, 6330, 28575),   # 1h33.0m +60:42
    110: (24300, 4023, 21600),   # 0h37.6m +41:14
}
PIN_TOLERANCE_DEGREES = 1.0


def fail(message):
    sys.exit("gen_messier: " + message)


def catalogue_positions():
    """J2000 (ra, dec) in degrees for every Messier number in the catalogue."""
    uri = "file:%s?mode=ro" % require_input(CATALOGUE)
    connection = sqlite3.connect(uri, uri=True)
    positions = {}
    for name, ra, dec in connection.execute("SELECT name, ra, dec FROM cat ORDER BY name"):
        match = re.fullmatch(r"M (\d+)", name or "")
        if not match:
            continue
        number = int(match.group(1))
        if number in positions:
            fail("M%d occurs twice in the catalogue" % number)
        positions[number] = (ra, dec)
    connection.close()
    return positions


def angle_between(a, b):
    dot = sum(p * q for p, q in zip(a, b))
    norm = math.sqrt(sum(p * p for p in a)) * math.sqrt(sum(q * q for q in b))
    return math.degrees(math.acos(max(-1.0, min(1.0, dot / norm))))


def records():
    if len(MESSIER_NAMES) != 109:
        fail("expected 109 names")
    positions = catalogue_positions()
    numbers = [n for n in range(1, 111) if n != 102]
    result = []
    for number, name in zip(numbers, MESSIER_NAMES):
        if not name.startswith("M%d-" % number):
            fail("name %r does not belong to M%d" % (name, number))
        if number not in positions:
            fail("M%d is missing from the catalogue" % number)
        vector = sky_vector(*positions[number])
        if number in PINNED:
            off = angle_between(PINNED[number], vector)
            if off > PIN_TOLERANCE_DEGREES:
                fail("pinned M%d lies %.2f degrees from the catalogue" % (number, off))
            vector = PINNED[number]
        result.append((number, name, vector))
    return result


def render():
    out = [banner(SCRIPT, [("kstars-data usr/share/kstars/OpenNGC.kscat", CATALOGUE)])]
    out.append('#include "catalog/names.hpp"\n\nnamespace caelorim {\n\n')
    out.append("const MessierRecord MessierTable[kMessierRecordCount + 1] = {\n")
    for number, name, (x, y, z) in records():
        out.append("    {%s, {%d, %d, %d}},\n" % (c_string(name), x, y, z))
    out.append('    {"", {0, 0, 0}},\n')
    out.append("};\n\n}  // namespace caelorim\n")
    return "".join(out)


def main(argv):
    write_generated(output_root(argv), "messier.cpp", render())


if __name__ == "__main__":
    main(sys.argv)
