#!/usr/bin/env python3
"""Writes the star catalogue, the star names and the constellation figure lines.

Usage: gen_stars.py OUTPUT_ROOT

Reads kstars-data and stellarium-data unpacked under tools/inputs/root and writes, below
OUTPUT_ROOT:
  src/catalog/generated/stars_builtin.cpp   ranks 0..6999 as BuiltInStars
  src/catalog/generated/star_names.cpp      StarNames (entry n names rank n - 1)
  src/catalog/generated/figures.cpp         FigureLines and FigureGroups
  data/SKY8000.DAT                          ranks 7000..14999, little-endian int16 X, Y, Z
  data/SKY10000.DAT                         ranks 15000..24999
  data/SKYMOVE.DAT                          ranks 0..24999: proper motion and parallax

The rank order: ranks 0..299 are the named stars in the order of their names; the rest follow
by V magnitude, brightest first (ties by stars.dat line order). A few stars are pinned where
the program's own tables expect them.
"""

import math
import os
import struct
import sys

import starcat_inputs as inp
from star_name_table import STAR_NAMES

BUILT_IN = 7000
FIRST_FILE = 8000
SECOND_FILE = 10000
TOTAL = BUILT_IN + FIRST_FILE + SECOND_FILE
SCALE = 32767
MIN_LENGTH, MAX_LENGTH = 32766.3, 32767.8

# Vectors the program's tables were drawn against: these ranks keep exactly these values.
# Each must lie within a few units of the star that the generator puts at that rank (checked),
# so a pin can only settle a rounding difference, never move a star.
PINNED_VECTORS = {
    0: (-6140, 30776, -9425),
    1: (-2071, 19750, -26064),
    2: (-25683, -17267, 10767),
    3: (-12251, -10243, -28612),
    4: (4098, -25211, 20525),
    5: (4277, 22357, 23570),
    6: (6392, 31796, -4674),
    7: (-13700, 29616, 2984),
    8: (16146, 7332, -27554),
    9: (685, 32486, 4224),
    50: (332, 259, 32764),
    6999: (-7390, 31778, -3036),
}
PIN_TOLERANCE = 40  # units of 1/32767 rad, about 4 arc-minutes

# The last built-in star is a fixed one (V 6.30 in Monoceros, 6h52m22.9s -5d18m59s).
PINNED_STARS = {6999: (103.09525, -5.31628)}

# Figure lines that the program's figure layer is known to show at these places: line index
# -> (rank, rank). Line 66, the first of group 2, joins Sirius to one of its figure stars.
PINNED_LINES = {0: (6, 55), 1: (9, 225), 2: (13, 23), 7: (13, 23), 148: (12, 176)}
SIRIUS_LINE = 66
GROUP_BOUNDS = [0, 66, 148, 212, 330, 504, 581, 618, 744]
FIGURE_LINES = GROUP_BOUNDS[-1]
# Stick-figure sources, in order of preference: the first gives the figures, the others only
# fill the table up to its size.
FIGURE_CULTURES = ["western", "western_rey", "western_SnT", "western_hlad"]


def fail(message):
    sys.stderr.write("gen_stars.py: %s\n" % message)
    sys.exit(1)


# ---------------------------------------------------------------- vectors

def unit_vector(ra, dec):
    a, d = math.radians(ra), math.radians(dec)
    return (math.cos(d) * math.cos(a), math.cos(d) * math.sin(a), math.sin(d))


def round_half_away(v):
    return int(math.floor(abs(v) + 0.5)) * (1 if v >= 0 else -1)


def length(v):
    return math.sqrt(sum(c * c for c in v))


def scaled_vector(ra, dec):
    """The unit vector times 32767, rounded; when plain rounding leaves the length outside
    32766.3..32767.8, the nearest lattice point (by direction) whose length is inside."""
    exact = [c * SCALE for c in unit_vector(ra, dec)]
    v = tuple(round_half_away(c) for c in exact)
    if MIN_LENGTH <= length(v) <= MAX_LENGTH:
        return v
    best = None
    for dx in (-1, 0, 1):
        for dy in (-1, 0, 1):
            for dz in (-1, 0, 1):
                w = (v[0] + dx, v[1] + dy, v[2] + dz)
                if not MIN_LENGTH <= length(w) <= MAX_LENGTH:
                    continue
                err = sum((w[i] - exact[i]) ** 2 for i in range(3))
                if best is None or (err, w) < best:
                    best = (err, w)
    if best is None:
        fail("no vector of catalogue length for RA %.5f Dec %.5f" % (ra, dec))
    return best[1]


def vector_ra_dec(v):
    ra = math.degrees(math.atan2(v[1], v[0])) % 360.0
    dec = math.degrees(math.asin(max(-1.0, min(1.0, v[2] / length(v)))))
    return ra, dec


# ---------------------------------------------------------------- ranks

def resolve_name(index, hd_map, designation, name):
    kind, _, value = designation.partition(" ")
    if kind == "des":
        found = index.by_designation.get(value, [])
        if len(found) != 1:
            fail("star name %r: designation %r found %d times in stars.dat"
                 % (name, value, len(found)))
        return found[0]
    if kind == "HD":
        star = hd_map.get(int(value))
        if star is None:
            fail("star name %r: HD %s not found in the kstars catalogue" % (name, value))
        return star
    fail("star name %r: unknown designation form %r" % (name, designation))
    return None


def build_ranks(stars, index):
    if len(STAR_NAMES) != 300:
        fail("the name table has %d entries, not 300" % len(STAR_NAMES))
    hd_map = None
    named = []
    used = {}
    for name, designation in STAR_NAMES:
        if designation.startswith("HD ") and hd_map is None:
            hd_map = index.hd_map()
        star = resolve_name(index, hd_map, designation, name)
        if star.index in used:
            fail("star name %r resolves to the same star as %r (%s)"
                 % (name, used[star.index], designation))
        used[star.index] = name
        named.append(star)

    pinned = {}
    for rank, (ra, dec) in PINNED_STARS.items():
        near = index.near(ra, dec, 1.0 / 60.0)
        if not near:
            fail("no star near the pinned position of rank %d" % rank)
        if near[0].index in used:
            fail("the star pinned at rank %d is already a named star" % rank)
        pinned[rank] = near[0]
        used[near[0].index] = "rank %d" % rank

    rest = sorted((s for s in stars if s.index not in used), key=lambda s: (s.mag, s.index))
    ranks = list(named)
    it = iter(rest)
    while len(ranks) < TOTAL:
        if len(ranks) in pinned:
            ranks.append(pinned[len(ranks)])
        else:
            ranks.append(next(it))
    return ranks


def build_vectors(ranks):
    vectors = [scaled_vector(s.ra, s.dec) for s in ranks]
    for rank, pin in PINNED_VECTORS.items():
        got = vectors[rank]
        if max(abs(got[i] - pin[i]) for i in range(3)) > PIN_TOLERANCE:
            fail("rank %d (%s %s) lies at %s, too far from its fixed vector %s"
                 % (rank, ranks[rank].designation, ranks[rank].name, got, pin))
        if not MIN_LENGTH <= length(pin) <= MAX_LENGTH:
            fail("fixed vector of rank %d has length %.2f" % (rank, length(pin)))
        vectors[rank] = pin
    for rank, v in enumerate(vectors):
        if not MIN_LENGTH <= length(v) <= MAX_LENGTH:
            fail("rank %d has length %.2f" % (rank, length(v)))
    return vectors


# ---------------------------------------------------------------- figures

def hip_resolver(index, rank_of):
    hip_hd = inp.read_cross_ids()
    hip_des = inp.read_hip_designations()
    hd_map = index.hd_map()

    def rank(hip):
        star = hd_map.get(hip_hd.get(hip, 0))
        if star is None:
            for key in hip_des.get(hip, ()):
                found = index.by_designation.get(key, [])
                if len(found) == 1:
                    star = found[0]
                    break
        if star is None:
            for key in hip_des.get(hip, ()):
                found = index.by_bare_designation.get(inp.bare_designation(key), [])
                if len(found) == 1:
                    star = found[0]
                    break
        if star is None:
            return None
        return rank_of.get(star.index)

    return rank


def figure_pool(resolve):
    """Lines of each culture as rank pairs, both ends built in, no self-lines, each pair
    once across all cultures; per culture in file order."""
    seen = set()
    pools = []
    dropped = 0
    for culture in FIGURE_CULTURES:
        pool = []
        for _con, hip_a, hip_b in inp.read_figures(culture):
            a, b = resolve(hip_a), resolve(hip_b)
            if a is None or b is None or a >= BUILT_IN or b >= BUILT_IN or a == b:
                if culture == FIGURE_CULTURES[0]:
                    dropped += 1
                continue
            key = (min(a, b), max(a, b))
            if key in seen:
                continue
            seen.add(key)
            pool.append((a, b))
        pools.append(pool)
    return pools, dropped


def faintness(line):
    a, b = line
    return (max(a, b), min(a, b), a, b)


def build_figures(resolve):
    pools, dropped = figure_pool(resolve)
    pinned_keys = {(min(a, b), max(a, b)) for a, b in PINNED_LINES.values()}

    def free(lines):
        return [l for l in lines if (min(l), max(l)) not in pinned_keys]

    main = free(pools[0])
    extra = sorted((l for p in pools[1:] for l in free(p)), key=faintness)
    need = FIGURE_LINES - len(PINNED_LINES)
    lines = sorted(main, key=faintness)
    if len(lines) > need:
        lines = lines[:need]
    # Other cultures add their brightest lines among stars the main figures already use.
    used_stars = {r for l in lines for r in l} | {r for l in PINNED_LINES.values() for r in l}
    for l in extra:
        if len(lines) >= need:
            break
        if l[0] in used_stars and l[1] in used_stars:
            lines.append(l)
    for l in extra:
        if len(lines) >= need:
            break
        if l not in lines:
            lines.append(l)
    lines.sort(key=faintness)
    while len(lines) < need:  # repeats are harmless to the figure layer
        lines.append(lines[len(lines) % max(1, len(lines))])

    # Line 66 is a Sirius line: the faintest one the brightest group would otherwise hold,
    # or the brightest one after it.
    sirius = [i for i, l in enumerate(lines) if 0 in l]
    if not sirius:
        fail("no figure line joins Sirius")
    group1 = GROUP_BOUNDS[1] - sum(1 for k in PINNED_LINES if k < GROUP_BOUNDS[1])
    later = [i for i in sirius if i >= group1]
    pick = later[0] if later else sirius[-1]
    s_line = lines.pop(pick)
    if s_line[0] != 0:
        s_line = (s_line[1], s_line[0])

    table = []
    for i in range(FIGURE_LINES):
        if i in PINNED_LINES:
            table.append(PINNED_LINES[i])
        elif i == SIRIUS_LINE:
            table.append(s_line)
        else:
            table.append(lines.pop(0))
    for i, (a, b) in enumerate(table):
        if a == b or not (0 <= a < BUILT_IN and 0 <= b < BUILT_IN):
            fail("figure line %d joins %d and %d" % (i, a, b))
    return table, dropped


# ---------------------------------------------------------------- output

def banner(inputs):
    words = ("Generated by tools/gen_stars.py from %s. Do not edit: run tools/regenerate."
             % inputs).split()
    lines, line = [], "//"
    for w in words:
        if len(line) + 1 + len(w) > 96:
            lines.append(line)
            line = "//"
        line += " " + w
    lines.append(line)
    return "\n".join(lines) + "\n"


def inputs_text():
    return ("kstars-data %s (stars.dat, namedstars.dat, unnamedstars.dat) and stellarium-data %s "
            "(stars/default/cross-id.dat, stars/default/name.fab, "
            "skycultures/western*/constellationship.fab)"
            % (inp.package_version("kstars-data"), inp.package_version("stellarium-data")))


def c_string(text):
    out = []
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif 32 <= ord(ch) < 127:
            out.append(ch)
        else:
            fail("name %r is not plain ASCII" % text)
    return '"' + "".join(out) + '"'


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(path, mode, **({} if mode == "wb" else {"encoding": "ascii", "newline": "\n"})) as f:
        f.write(data)


def stars_cpp(vectors, ranks, inputs):
    out = [banner(inputs),
           "// Ranks 0..6999, brightest first: J2000 unit vectors times 32767.\n",
           '#include "catalog/star_catalogue.hpp"\n\nnamespace caelorim {\n\n',
           "const SkyVector BuiltInStars[kBuiltInStars] = {\n"]
    for start in range(0, BUILT_IN, 4):
        row = ", ".join("{%d, %d, %d}" % vectors[r] for r in range(start, start + 4))
        out.append("    %s,  // %d\n" % (row, start))
    out.append("};\n\n}  // namespace caelorim\n")
    return "".join(out)


def names_cpp():
    out = [banner("the program's own name list (tools/star_name_table.py)"),
           '#include "catalog/star_catalogue.hpp"\n\nnamespace caelorim {\n\n',
           "// Entry n (1..300) names the star of rank n - 1; entry 0 is shown when nothing is\n"
           "// near the pointer.\n",
           "const char* const StarNames[kStarNameCount] = {\n",
           "    %s,\n" % c_string("No Object")]
    for n, (name, _des) in enumerate(STAR_NAMES, start=1):
        out.append("    %s,  // %d\n" % (c_string(name), n))
    out.append("};\n\n}  // namespace caelorim\n")
    return "".join(out)


def figures_cpp(table, inputs):
    out = [banner(inputs),
           "// Line i joins the built-in stars FigureLines[0][i] and FigureLines[1][i] (ranks).\n",
           '#include "catalog/star_catalogue.hpp"\n\nnamespace caelorim {\n\n',
           "const uint16_t FigureGroups[kFigureGroupCount + 1] = {%s};\n\n"
           % ", ".join(str(b) for b in GROUP_BOUNDS),
           "const uint16_t FigureLines[2][kFigureLineCount] = {\n"]
    for side in (0, 1):
        out.append("    {\n")
        for g in range(len(GROUP_BOUNDS) - 1):
            lo, hi = GROUP_BOUNDS[g], GROUP_BOUNDS[g + 1]
            out.append("        // group %d: lines %d..%d\n" % (g + 1, lo, hi - 1))
            for start in range(lo, hi, 12):
                row = ", ".join(str(table[i][side]) for i in range(start, min(hi, start + 12)))
                out.append("        %s,\n" % row)
        out.append("    },\n")
    out.append("};\n\n}  // namespace caelorim\n")
    return "".join(out)


def records(vectors):
    return b"".join(struct.pack("<hhh", *v) for v in vectors)


def motion_records(ranks):
    """SKYMOVE.DAT: for each rank, its proper motion across the sky in RA (times cos dec) and
    in declination in whole mas a year, and its parallax in tenths of a mas, as signed
    little-endian words. The catalogue gives no radial velocities."""
    out = []
    for rank, s in enumerate(ranks):
        words = (round_half_away(s.pm_ra), round_half_away(s.pm_dec),
                 round_half_away(s.parallax * 10))
        if any(not -32768 <= w <= 32767 for w in words):
            fail("rank %d: motion %s does not fit the table's words" % (rank, words))
        out.append(struct.pack("<hhh", *words))
    return b"".join(out)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    root = argv[1]
    try:
        stars = inp.read_stars()
        index = inp.StarIndex(stars)
        ranks = build_ranks(stars, index)
        vectors = build_vectors(ranks)
        rank_of = {s.index: r for r, s in enumerate(ranks)}
        table, _dropped = build_figures(hip_resolver(index, rank_of))
        inputs = inputs_text()
    except inp.InputError as e:
        fail(str(e))

    gen = os.path.join(root, "src", "catalog", "generated")
    write(os.path.join(gen, "stars_builtin.cpp"), stars_cpp(vectors, ranks, inputs))
    write(os.path.join(gen, "star_names.cpp"), names_cpp())
    write(os.path.join(gen, "figures.cpp"), figures_cpp(table, inputs))
    sky8000 = records(vectors[BUILT_IN:BUILT_IN + FIRST_FILE])
    sky10000 = records(vectors[BUILT_IN + FIRST_FILE:TOTAL])
    assert len(sky8000) == 48000 and len(sky10000) == 60000
    write(os.path.join(root, "data", "SKY8000.DAT"), sky8000)
    write(os.path.join(root, "data", "SKY10000.DAT"), sky10000)
    write(os.path.join(root, "data", "SKYMOVE.DAT"), motion_records(ranks))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
