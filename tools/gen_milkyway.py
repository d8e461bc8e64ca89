#!/usr/bin/env python3
"""Writes src/catalog/generated/milkyway.cpp: the Milky Way contours and fill seeds.

Usage: tools/gen_milkyway.py [output-root]   (the repository root by default)

Input: milkyway.dat of the kstars-data package, unpacked under tools/inputs/root (see
data/PROVENANCE.md). That file outlines the band as pieces of two long edges, the northern
and southern border of the visible Milky Way, cut into tiles, plus a few small islands.

What the chart needs is two levels: a bright band inside a fainter envelope. The bright band
is the outline itself (contour 4 its northern edge, with the great rift in Aquila and Cygnus
as a narrow inlet, contour 3 its southern edge); the envelope is that band widened by six
degrees on either side (contour 1 north, contour 2 south). The small islands are left out:
four contours are all the fill can separate. Each contour is simplified to its fixed number
of points and starts at its point nearest its traditional starting place. Seeds are spread
over each region by farthest-point sampling, away from every contour.
"""

import heapq
import math
import os
import sys

from table_emit import sha256_of, wrap_items

SCRIPT = "gen_milkyway.py"
HERE = os.path.dirname(os.path.abspath(__file__))
INPUT = os.path.join(HERE, "inputs", "root", "usr", "share", "kstars", "milkyway.dat")
UNIT = 32767

ENVELOPE_WIDTH = 6.0  # degrees beyond the outline
GRID_STEP = 0.5  # degrees, for the envelope's distance field
GRID_BMAX = 32.0
# Points per contour including the closing repeat of the first point, and the place each starts
# nearest (right ascension in hours, declination in degrees).
CONTOURS = [
    ("north envelope", 136, (19.42, 55.5)),
    ("south envelope", 201, (21.2, 20.0)),
    ("south edge of the bright band", 177, (12.42, -71.5)),
    ("north edge of the bright band", 332, (15.9, -53.0)),
]
START_TOLERANCE = 3.0
FIRST_SEED = (0.01, 51.6)
BRIGHT_SEEDS = 60
FAINT_SEEDS = 63
SEED_CLEARANCE = 1.2  # degrees from any contour

# Galactic frame (IAU 1958 in J2000 terms): the north galactic pole and the galactic longitude
# of the north celestial pole.
NGP_RA = math.radians(192.85948)
NGP_DEC = math.radians(27.12825)
NCP_L = math.radians(122.93192)


# ---------------------------------------------------------------- geometry helpers

def unit(ra_hours, dec_degrees):
    a = math.radians(ra_hours * 15.0)
    d = math.radians(dec_degrees)
    return (math.cos(d) * math.cos(a), math.cos(d) * math.sin(a), math.sin(d))


def to_galactic(ra_hours, dec_degrees):
    ra = math.radians(ra_hours * 15.0)
    dec = math.radians(dec_degrees)
    sb = math.sin(dec) * math.sin(NGP_DEC) + math.cos(dec) * math.cos(NGP_DEC) * math.cos(
        ra - NGP_RA)
    y = math.cos(dec) * math.sin(ra - NGP_RA)
    x = math.sin(dec) * math.cos(NGP_DEC) - math.cos(dec) * math.sin(NGP_DEC) * math.cos(
        ra - NGP_RA)
    return math.degrees(NCP_L - math.atan2(y, x)) % 360.0, math.degrees(math.asin(
        max(-1.0, min(1.0, sb))))


def from_galactic(l_degrees, b_degrees):
    """Inverse of to_galactic: (right ascension in hours, declination in degrees)."""
    l = math.radians(l_degrees)
    b = math.radians(b_degrees)
    sd = math.sin(b) * math.sin(NGP_DEC) + math.cos(b) * math.cos(NGP_DEC) * math.cos(NCP_L - l)
    y = math.cos(b) * math.sin(NCP_L - l)
    x = math.sin(b) * math.cos(NGP_DEC) - math.cos(b) * math.sin(NGP_DEC) * math.cos(NCP_L - l)
    ra = (math.degrees(math.atan2(y, x) + NGP_RA) / 15.0) % 24.0
    return ra, math.degrees(math.asin(max(-1.0, min(1.0, sd))))


def gal_unit(l_degrees, b_degrees):
    return unit(*from_galactic(l_degrees, b_degrees))


def angle(u, v):
    dot = u[0] * v[0] + u[1] * v[1] + u[2] * v[2]
    return math.degrees(math.acos(max(-1.0, min(1.0, dot))))


def wrap180(x):
    return (x + 180.0) % 360.0 - 180.0


def round_half_away(value):
    return int(math.floor(value + 0.5)) if value >= 0 else -int(math.floor(-value + 0.5))


# ---------------------------------------------------------------- reading the outline

def read_pieces(path):
    pieces = []
    with open(path, encoding="ascii") as handle:
        for number, line in enumerate(handle, 1):
            fields = line.split()
            if not fields:
                continue
            if len(fields) != 3 or fields[0] not in ("M", "S", "D"):
                sys.exit("%s:%d: unexpected line %r" % (path, number, line))
            point = (float(fields[1]) % 24.0, float(fields[2]))
            if fields[0] in ("M", "S"):
                pieces.append([point])
            elif not pieces:
                sys.exit("%s:%d: a draw before any move" % (path, number))
            else:
                pieces[-1].append(point)
    return [p for p in pieces if len(p) > 1]


def join_loops(pieces):
    """Stitches the tile pieces into closed loops.

    Ends that the tiling cut apart lie a few hundredths of a degree from each other; a
    stretch that two neighbouring tiles both carry (once each way) is a tile seam and is
    dropped."""
    nodes = []
    buckets = {}

    def node_of(p):
        key = (int(p[1] * 10), int(p[0] * 40))
        v = unit(*p)
        for dk0 in (-1, 0, 1):
            for dk1 in (-1, 0, 1):
                for index in buckets.get((key[0] + dk0, (key[1] + dk1) % 960), []):
                    if angle(unit(*nodes[index]), v) < 0.02:
                        return index
        nodes.append(p)
        buckets.setdefault(key, []).append(len(nodes) - 1)
        return len(nodes) - 1

    edges = {}
    for piece in pieces:
        ids = [node_of(p) for p in piece]
        for a, b in zip(ids, ids[1:]):
            if a != b:
                key = (min(a, b), max(a, b))
                edges[key] = edges.get(key, 0) + 1
    adjacency = {i: set() for i in range(len(nodes))}
    for (a, b), count in sorted(edges.items()):
        if count == 1:
            adjacency[a].add(b)
            adjacency[b].add(a)
    ends = sorted(i for i, n in adjacency.items() if len(n) == 1)
    pairs = sorted((angle(unit(*nodes[a]), unit(*nodes[b])), a, b)
                   for k, a in enumerate(ends) for b in ends[k + 1:])
    joined = set()
    for distance, a, b in pairs:
        if a in joined or b in joined:
            continue
        if distance > 0.5:
            sys.exit("cannot close the outline: ends %r and %r are %.2f degrees apart" %
                     (nodes[a], nodes[b], distance))
        joined.update((a, b))
        adjacency[a].add(b)
        adjacency[b].add(a)
    if any(len(n) not in (0, 2) for n in adjacency.values()):
        sys.exit("the outline does not form simple closed loops")
    seen = set()
    loops = []
    for start in sorted(adjacency):
        if start in seen or not adjacency[start]:
            continue
        loop = [start]
        seen.add(start)
        previous, current = None, start
        while True:
            following = [n for n in sorted(adjacency[current]) if n != previous and n not in seen]
            if not following:
                break
            previous, current = current, following[0]
            seen.add(current)
            loop.append(current)
        loops.append([nodes[i] for i in loop])
    return loops


def galactic_loop(loop):
    """A loop in galactic (l, b), with l unwrapped so that it runs continuously."""
    out = []
    for ra, dec in loop:
        l, b = to_galactic(ra, dec)
        if out:
            l = out[-1][0] + wrap180(l - out[-1][0])
        out.append((l, b))
    return out


def winding_in_l(gloop):
    """How many times the loop runs round the sky in galactic longitude (signed)."""
    total = 0.0
    for (l0, _), (l1, _) in zip(gloop, gloop[1:] + gloop[:1]):
        total += wrap180(l1 - l0)
    return round(total / 360.0)


def edge_loops(loops):
    """The two loops that circle the sky: the northern and the southern edge, each running
    toward increasing galactic longitude."""
    circling = []
    for loop in loops:
        g = galactic_loop(loop)
        turns = winding_in_l(g)
        if turns != 0:
            if turns < 0:
                g.reverse()
            circling.append(g)
    if len(circling) != 2:
        sys.exit("expected two edges round the sky, found %d" % len(circling))
    circling.sort(key=lambda g: -sum(b for _, b in g) / len(g))
    return circling[0], circling[1]


# ---------------------------------------------------------------- crossings and regions

def crossings_at(gloop, l):
    """Latitudes where the closed loop crosses the meridian of longitude l."""
    out = []
    n = len(gloop)
    for k in range(n):
        la, ba = gloop[k]
        lb, bb = gloop[(k + 1) % n]
        dl = wrap180(lb - la)
        if dl == 0.0:
            continue
        t = wrap180(l - la) / dl
        if 0.0 <= t < 1.0 and (dl > 0 or t > 0.0):
            out.append(ba + t * (bb - ba))
    return out


def odd_above(crossings, b):
    return sum(1 for c in crossings if c > b) % 2 == 1


def band_mask(north, south):
    """Per grid column, whether each row lies inside the outlined band."""
    cols = int(round(360.0 / GRID_STEP))
    rows = int(round(2 * GRID_BMAX / GRID_STEP)) + 1
    mask = []
    for j in range(cols):
        l = j * GRID_STEP
        cs = crossings_at(north, l) + crossings_at(south, l)
        mask.append([odd_above(cs, -GRID_BMAX + i * GRID_STEP) for i in range(rows)])
    return mask, cols, rows


def densify(gloop, step):
    out = []
    n = len(gloop)
    for k in range(n):
        a = gal_unit(*gloop[k])
        b = gal_unit(*gloop[(k + 1) % n])
        pieces = max(1, int(math.ceil(angle(a, b) / step)))
        for s in range(pieces):
            t = s / pieces
            v = [a[i] * (1 - t) + b[i] * t for i in range(3)]
            norm = math.sqrt(sum(x * x for x in v))
            out.append(tuple(x / norm for x in v))
    return out


def envelope_field(north, south, mask, cols, rows):
    """Angular distance of each grid point from the band (0 inside), up to a cap."""
    cap = ENVELOPE_WIDTH + 2.0
    field = [[0.0 if mask[j][i] else cap for i in range(rows)] for j in range(cols)]
    cells = [[gal_unit(j * GRID_STEP, -GRID_BMAX + i * GRID_STEP) for i in range(rows)]
             for j in range(cols)]
    for v in densify(north, 0.25) + densify(south, 0.25):
        ra = math.degrees(math.atan2(v[1], v[0])) / 15.0
        dec = math.degrees(math.asin(max(-1.0, min(1.0, v[2]))))
        l, b = to_galactic(ra % 24.0, dec)
        ci = int(round((b + GRID_BMAX) / GRID_STEP))
        cj = int(round(l / GRID_STEP))
        reach_b = int(cap / GRID_STEP) + 1
        reach_l = int(cap / GRID_STEP / max(0.3, math.cos(math.radians(abs(b) + cap)))) + 1
        for i in range(max(0, ci - reach_b), min(rows, ci + reach_b + 1)):
            for dj in range(-reach_l, reach_l + 1):
                j = (cj + dj) % cols
                if mask[j][i]:
                    continue
                d = angle(v, cells[j][i])
                if d < field[j][i]:
                    field[j][i] = d
    return field


def marching_squares(field, cols, rows, level):
    """Closed iso-lines of the field at the level, as loops of (l, b), l periodic."""

    def point_on(edge):
        kind, j, i = edge
        if kind == "h":  # between (j, i) and (j + 1, i)
            a, b = field[j % cols][i], field[(j + 1) % cols][i]
            t = (level - a) / (b - a)
            return ((j + t) * GRID_STEP, -GRID_BMAX + i * GRID_STEP)
        a, b = field[j % cols][i], field[j % cols][i + 1]
        t = (level - a) / (b - a)
        return (j * GRID_STEP, -GRID_BMAX + (i + t) * GRID_STEP)

    links = {}

    def link(e1, e2):
        links.setdefault(e1, []).append(e2)
        links.setdefault(e2, []).append(e1)

    for j in range(cols):
        for i in range(rows - 1):
            corners = [field[j][i], field[(j + 1) % cols][i], field[(j + 1) % cols][i + 1],
                       field[j][i + 1]]
            inside = [c < level for c in corners]
            if all(inside) or not any(inside):
                continue
            bottom, right, top, left = ("h", j, i), ("v", j + 1, i), ("h", j, i + 1), ("v", j, i)
            sides = [(bottom, 0, 1), (right, 1, 2), (top, 2, 3), (left, 3, 0)]
            cut = [edge for edge, a, b in sides if inside[a] != inside[b]]
            if len(cut) == 2:
                link(cut[0], cut[1])
            else:
                centre_inside = sum(corners) / 4.0 < level
                if centre_inside == inside[0]:
                    link(bottom, right)
                    link(top, left)
                else:
                    link(bottom, left)
                    link(top, right)
    loops = []
    seen = set()
    for start in sorted(links, key=lambda e: (e[1], e[2], e[0])):
        if start in seen:
            continue
        loop = [start]
        seen.add(start)
        previous, current = None, start
        while True:
            following = [e for e in links[current] if e != previous and e not in seen]
            if not following:
                break
            previous, current = current, following[0]
            seen.add(current)
            loop.append(current)
        points = [point_on((k, j % cols, i)) for k, j, i in loop]
        unwrapped = []
        for l, b in points:
            if unwrapped:
                l = unwrapped[-1][0] + wrap180(l - unwrapped[-1][0])
            unwrapped.append((l, b))
        loops.append(unwrapped)
    return loops


# ---------------------------------------------------------------- simplification

def simplify(gloop, count):
    """Visvalingam-Whyatt on the sphere: drops the point of least effective area until
    `count` points are left."""
    vectors = [gal_unit(l, b) for l, b in gloop]
    n = len(vectors)
    if n < count:
        sys.exit("a contour has only %d points, %d wanted" % (n, count))
    prev = [(k - 1) % n for k in range(n)]
    nxt = [(k + 1) % n for k in range(n)]
    alive = [True] * n

    def area(k):
        a, b, c = vectors[prev[k]], vectors[k], vectors[nxt[k]]
        u = [b[i] - a[i] for i in range(3)]
        w = [c[i] - a[i] for i in range(3)]
        cx = u[1] * w[2] - u[2] * w[1]
        cy = u[2] * w[0] - u[0] * w[2]
        cz = u[0] * w[1] - u[1] * w[0]
        return math.sqrt(cx * cx + cy * cy + cz * cz)

    heap = [(area(k), k) for k in range(n)]
    heapq.heapify(heap)
    current = {k: a for a, k in heap}
    left = n
    while left > count:
        a, k = heapq.heappop(heap)
        if not alive[k] or current[k] != a:
            continue
        alive[k] = False
        left -= 1
        p, q = prev[k], nxt[k]
        nxt[p] = q
        prev[q] = p
        for m in (p, q):
            current[m] = area(m)
            heapq.heappush(heap, (current[m], m))
    return [gloop[k] for k in range(n) if alive[k]]


def start_at(gloop, ra_dec):
    target = unit(*ra_dec)
    best = min(range(len(gloop)), key=lambda k: (angle(gal_unit(*gloop[k]), target), k))
    distance = angle(gal_unit(*gloop[best]), target)
    if distance > START_TOLERANCE:
        sys.exit("no contour point within %.1f degrees of %r (nearest %.2f)" %
                 (START_TOLERANCE, ra_dec, distance))
    return gloop[best:] + gloop[:best]


# ---------------------------------------------------------------- checks

def segments_cross(p1, p2, q1, q2):
    def orient(a, b, c):
        return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])

    d1, d2 = orient(q1, q2, p1), orient(q1, q2, p2)
    d3, d4 = orient(p1, p2, q1), orient(p1, p2, q2)
    return (d1 > 0) != (d2 > 0) and (d3 > 0) != (d4 > 0) and d1 * d2 < 0 and d3 * d4 < 0


def check_no_crossings(contours):
    segments = []
    for c, gloop in enumerate(contours):
        n = len(gloop)
        for k in range(n):
            a = gloop[k]
            b = gloop[(k + 1) % n]
            base = a[0] % 360.0
            segments.append((c, k, (base, a[1]), (base + wrap180(b[0] - a[0]), b[1])))
    for x in range(len(segments)):
        cx, kx, p1, p2 = segments[x]
        for y in range(x + 1, len(segments)):
            cy, ky, q1, q2 = segments[y]
            if cx == cy and (abs(kx - ky) <= 1 or abs(kx - ky) == len(contours[cx]) - 1):
                continue
            for shift in (-360.0, 0.0, 360.0):
                r1 = (q1[0] + shift, q1[1])
                r2 = (q2[0] + shift, q2[1])
                if segments_cross(p1, p2, r1, r2):
                    sys.exit("contours %d and %d cross near l=%.1f b=%.1f" %
                             (cx + 1, cy + 1, p1[0], p1[1]))


# ---------------------------------------------------------------- seeds

def region_of(contours, l, b):
    """'bright', 'faint' or 'outside' by crossing parity above the point."""
    odd = [odd_above(crossings_at(c, l), b) for c in contours]
    envelope = odd[0] != odd[1]
    band = odd[3] != odd[2]
    if band:
        return "bright" if envelope else "invalid"
    return "faint" if envelope else "outside"


def clearance(points, buckets, v, l, b):
    best = 99.0
    key_b = int(math.floor((b + 90.0) / 2.0))
    key_l = int(math.floor((l % 360.0) / 2.0))
    for db in range(-2, 3):
        for dl in range(-3, 4):
            for index in buckets.get((key_b + db, (key_l + dl) % 180), ()):
                d = angle(v, points[index])
                if d < best:
                    best = d
    return best


def pick_seeds(contours):
    points = []
    buckets = {}
    for gloop in contours:
        for v in densify(gloop, 0.1):
            ra = (math.degrees(math.atan2(v[1], v[0])) / 15.0) % 24.0
            dec = math.degrees(math.asin(max(-1.0, min(1.0, v[2]))))
            l, b = to_galactic(ra, dec)
            key = (int(math.floor((b + 90.0) / 2.0)), int(math.floor(l / 2.0)) % 180)
            buckets.setdefault(key, []).append(len(points))
            points.append(v)
    candidates = {"bright": [], "faint": []}
    step = 0.5
    for j in range(int(360 / step)):
        l = j * step
        crossings = [crossings_at(c, l) for c in contours]
        for i in range(int(60 / step) + 1):
            b = -30.0 + i * step
            odd = [odd_above(cs, b) for cs in crossings]
            if odd[0] == odd[1]:
                continue
            kind = "bright" if odd[3] != odd[2] else "faint"
            v = gal_unit(l, b)
            clear = clearance(points, buckets, v, l, b)
            if clear >= SEED_CLEARANCE:
                candidates[kind].append((v, clear, (l, b)))

    def farthest_points(pool, first, count):
        chosen = [first]
        nearest = [angle(first, v) for v, _, _ in pool]
        while len(chosen) < count:
            best = max(range(len(pool)),
                       key=lambda k: (nearest[k] + 0.5 * min(pool[k][1], 4.0), -k))
            v = pool[best][0]
            chosen.append(v)
            nearest = [min(nearest[k], angle(v, pool[k][0])) for k in range(len(pool))]
        return chosen

    first = unit(*FIRST_SEED)
    fl, fb = to_galactic(*FIRST_SEED)
    if region_of(contours, fl, fb) != "bright":
        sys.exit("the first seed does not lie in the bright band")
    bright = farthest_points(candidates["bright"], first, BRIGHT_SEEDS)
    # The faint pool starts from its deepest point, the first of equals by longitude.
    pool = candidates["faint"]
    deepest = max(range(len(pool)), key=lambda k: (pool[k][1], -k))
    faint = farthest_points(pool, pool[deepest][0], FAINT_SEEDS)

    def by_longitude(vs):
        def key(v):
            ra = (math.degrees(math.atan2(v[1], v[0])) / 15.0) % 24.0
            dec = math.degrees(math.asin(max(-1.0, min(1.0, v[2]))))
            l, b = to_galactic(ra, dec)
            return (round(l, 6), round(b, 6))
        return sorted(vs, key=key)

    return [bright[0]] + by_longitude(bright[1:]), by_longitude(faint)


# ---------------------------------------------------------------- output

def sky_vector(v):
    return tuple(round_half_away(UNIT * x) for x in v)


def ra_dec_of(vector):
    """Right ascension in hours and declination in degrees of a table point."""
    x, y, z = vector
    ra = (math.degrees(math.atan2(y, x)) / 15.0) % 24.0
    return ra, math.degrees(math.atan2(z, math.hypot(x, y)))


def emit(points, indent="    "):
    return wrap_items(["{%d, %d, %d}" % p for p in points], indent)



def main(argv):
    root = os.path.abspath(argv[1]) if len(argv) > 1 else os.path.dirname(HERE)
    if not os.path.exists(INPUT):
        sys.exit("missing input %s\nfetch it with: mkdir -p tools/inputs && cd tools/inputs && "
                 "apt-get download kstars-data && dpkg-deb -x kstars-data_*.deb root" % INPUT)
    north, south = edge_loops(join_loops(read_pieces(INPUT)))
    mask, cols, rows = band_mask(north, south)
    field = envelope_field(north, south, mask, cols, rows)
    iso = [g for g in marching_squares(field, cols, rows, ENVELOPE_WIDTH)
           if winding_in_l(g) != 0]
    if len(iso) != 2:
        sys.exit("the envelope does not have exactly two edges (%d)" % len(iso))
    for g in iso:
        if winding_in_l(g) < 0:
            g.reverse()
    iso.sort(key=lambda g: -sum(b for _, b in g) / len(g))
    sources = [iso[0], iso[1], south, north]

    contours = []
    for (name, count, start), source in zip(CONTOURS, sources):
        contours.append(start_at(simplify(source, count - 1), start))
    check_no_crossings(contours)
    bright, faint = pick_seeds(contours)
    for v in bright:
        ra = (math.degrees(math.atan2(v[1], v[0])) / 15.0) % 24.0
        if region_of(contours, *to_galactic(ra, math.degrees(math.asin(v[2])))) != "bright":
            sys.exit("a bright seed fell outside the bright band")

    out = ["// Generated by tools/%s, do not edit.\n" % SCRIPT,
           "// Input: kstars-data usr/share/kstars/milkyway.dat (SHA-256 %s)\n" % sha256_of(INPUT),
           '#include "catalog/sky_tables.hpp"\n\nnamespace caelorim {\n']
    for index, ((name, count, start), gloop) in enumerate(zip(CONTOURS, contours), 1):
        vectors = [sky_vector(gal_unit(l, b)) for l, b in gloop]
        vectors.append(vectors[0])
        assert len(vectors) == count
        # The comment names the table's own first point, which lies up to START_TOLERANCE
        # from the place asked for.
        ra, dec = ra_dec_of(vectors[0])
        out.append("\n// %s, from %.2fh %+.1f (its point nearest %.2fh %+.1f)\n" %
                   (name.capitalize(), ra, dec, start[0], start[1]))
        out.append("const SkyVector MilkyWayContour%d[kMilkyWayContour%dPoints] = {\n" %
                   (index, index))
        out.append(emit(vectors))
        out.append("};\n")
    seeds = [sky_vector(v) for v in bright] + [(0, 0, 0)] * 3 + [sky_vector(v) for v in faint]
    seeds += [(0, 0, 0)] * 2
    assert len(seeds) == 128
    out.append("\n// Seeds 0..59 in the bright band, 63..125 in the faint envelope; the rest unused.\n")
    out.append("const SkyVector MilkyWaySeeds[kMilkyWaySeedCount] = {\n")
    out.append(emit(seeds))
    out.append("};\n\n}  // namespace caelorim\n")

    folder = os.path.join(root, "src", "catalog", "generated")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "milkyway.cpp"), "w", encoding="ascii", newline="\n") as f:
        f.write("".join(out))


if __name__ == "__main__":
    main(sys.argv)
