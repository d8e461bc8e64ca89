"""Readers for the public star catalogues unpacked under tools/inputs/root.

kstars-data gives the star list (stars.dat: Hipparcos/Tycho positions for the epoch and
equinox J2000, V magnitudes, Bayer/Flamsteed designations and proper names) and, in its binary
files, the Henry Draper numbers that link a star to the Hipparcos numbers of the stick
figures. stellarium-data gives the stick figures (by HIP number), the HIP -> HD cross index
and the HIP -> designation list.

Standard library only; every function is deterministic.
"""

import glob
import hashlib
import math
import os
import struct
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
INPUTS = os.path.join(HERE, "inputs")
ROOT = os.path.join(INPUTS, "root")
KSTARS = os.path.join(ROOT, "usr", "share", "kstars")
STELLARIUM = os.path.join(ROOT, "usr", "share", "stellarium")


class InputError(Exception):
    pass


def require(path):
    if not os.path.isfile(path):
        raise InputError(
            "missing input %s: run `cd tools/inputs && apt-get download kstars-data "
            "stellarium-data` and unpack both with `dpkg-deb -x <deb> root`" % path)
    return path


def package_version(name, inputs=INPUTS, system_root="/"):
    """Version of an input package: from the name of its .deb in tools/inputs/, or, when the
    inputs are the installed package's own files (tools/inputs/root a link to /), from the
    package database."""
    debs = sorted(glob.glob(os.path.join(inputs, name + "_*.deb")))
    if debs:
        version = os.path.basename(debs[-1])[len(name) + 1:].rsplit("_", 1)[0]
        return version.replace("%3a", ":")
    version = installed_version(name, os.path.join(inputs, "root"), system_root)
    if version is None:
        raise InputError(
            "cannot tell which version of %s is in tools/inputs/root: keep its .deb in "
            "tools/inputs/, or install the package and link tools/inputs/root to /" % name)
    return version


def dpkg_query(*args):
    try:
        run = subprocess.run(["dpkg-query"] + list(args), capture_output=True, text=True,
                             check=False)
    except OSError:
        return None
    return run.stdout if run.returncode == 0 else None


def installed_version(name, root, system_root):
    """The installed version of a package whose files under `root` are the installed files
    themselves; None otherwise (not installed, or an unpacked copy that may differ)."""
    status = dpkg_query("-W", "-f=${db:Status-Abbrev}|${Version}", name)
    if status is None or not status.startswith("ii"):
        return None
    listed = dpkg_query("-L", name)
    if listed is None:
        return None
    files = [p for p in listed.splitlines()
             if p.startswith("/") and os.path.isfile(os.path.join(system_root, p[1:]))]
    if not files:
        return None
    for path in files:
        ours = os.path.join(root, path[1:])
        if not os.path.isfile(ours) or not os.path.samefile(ours, os.path.join(system_root, path[1:])):
            return None
    return status.split("|", 1)[1].strip()


def sha256(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for chunk in iter(lambda: f.read(1 << 20), b""):
            h.update(chunk)
    return h.hexdigest()


# ---------------------------------------------------------------- kstars stars.dat

class Star:
    __slots__ = ("index", "ra", "dec", "mag", "designation", "name", "pm_ra", "pm_dec", "parallax")

    def __init__(self, index, ra, dec, mag, designation, name, pm_ra=0.0, pm_dec=0.0,
                 parallax=0.0):
        self.index = index  # line order in stars.dat (a stable identity)
        self.ra = ra  # degrees, J2000
        self.dec = dec  # degrees, J2000
        self.mag = mag  # V, in hundredths (an integer, so ties are exact)
        self.designation = designation  # "alp1Cen", "27Tau" or ""
        self.name = name
        self.pm_ra = pm_ra  # mas a year across the sky (the motion in RA times cos dec)
        self.pm_dec = pm_dec  # mas a year
        self.parallax = parallax  # mas


def designation_key(text):
    """"alp CMa", "alp1Cen", "27  Tau" -> "alpCMa", "alp1Cen", "27Tau"."""
    return "".join(text.split())


def bare_designation(key):
    """"alp1Cen" -> "alpCen"; Flamsteed numbers ("27Tau") are kept."""
    head = key.rstrip("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")
    if head.isdigit():
        return key
    return "".join(ch for ch in key if not ch.isdigit())


def read_stars():
    path = require(os.path.join(KSTARS, "stars.dat"))
    stars = []
    with open(path, encoding="latin-1") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            ra = (int(line[0:2]) + int(line[2:4]) / 60.0 + float(line[4:9]) / 3600.0) * 15.0
            sign = -1.0 if line[10] == "-" else 1.0
            dec = sign * (int(line[11:13]) + int(line[13:15]) / 60.0 + float(line[15:19]) / 3600.0)
            mag = int(round(float(line[46:51]) * 100))
            pm_ra, pm_dec, parallax = float(line[20:29]), float(line[29:38]), float(line[38:45])
            parts = [p.strip() for p in line.rstrip("\n").split(",")]
            designation = designation_key(parts[1]) if len(parts) > 1 else ""
            name = parts[2] if len(parts) > 2 else ""
            stars.append(Star(len(stars), ra, dec, mag, designation, name, pm_ra, pm_dec, parallax))
    return stars


# ---------------------------------------------------------------- kstars binary files

def _read_binary_records(path):
    """(ra_deg, dec_deg, pm_ra_cosdec_mas, pm_dec_mas, hd, mag_hundredths) at epoch 1991.25."""
    data = open(require(path), "rb").read()
    nfields = struct.unpack_from("<H", data, 0x7F)[0]
    p = 0x81 + 16 * nfields
    count = struct.unpack_from("<I", data, p)[0]
    p += 4
    records = []
    for i in range(count):
        _trixel, offset, nrecs = struct.unpack_from("<III", data, p + 12 * i)
        for k in range(nrecs):
            ra, dec, dra, ddec, _plx, hd, mag = struct.unpack_from("<6ih", data, offset + 32 * k)
            records.append((ra / 1e6 * 15.0, dec / 1e5, dra / 10.0, ddec / 10.0, hd, mag))
    return records


class StarIndex:
    """Finds the stars.dat entry of an HD number or of a sky position."""

    CELL = 0.5  # degrees

    def __init__(self, stars):
        self.stars = stars
        self.cells = {}
        for s in stars:
            self.cells.setdefault(self._cell(s.ra, s.dec), []).append(s)
        self.by_designation = {}
        for s in stars:
            if s.designation:
                self.by_designation.setdefault(s.designation, []).append(s)
        self._hd = None
        # Components are numbered differently by different catalogues ("bet1Cyg" here is
        # "bet2Cyg" there): a designation without its digits, where that is unambiguous.
        self.by_bare_designation = {}
        for key, found in self.by_designation.items():
            self.by_bare_designation.setdefault(bare_designation(key), []).extend(found)

    def _cell(self, ra, dec):
        return (int(math.floor(ra / self.CELL)), int(math.floor(dec / self.CELL)))

    def near(self, ra, dec, radius_deg):
        """Stars within radius_deg of (ra, dec), nearest first."""
        found = []
        cr, cd = self._cell(ra, dec)
        span = int(math.ceil(radius_deg / self.CELL)) + 1
        cosd = max(math.cos(math.radians(dec)), 1e-6)
        rspan = min(int(math.ceil(radius_deg / self.CELL / cosd)) + 1, int(360 / self.CELL))
        for dr in range(-rspan, rspan + 1):
            for dd in range(-span, span + 1):
                key = ((cr + dr) % int(360 / self.CELL), cd + dd)
                for s in self.cells.get(key, ()):
                    d = separation(ra, dec, s.ra, s.dec)
                    if d <= radius_deg:
                        found.append((d, s.index, s))
        found.sort(key=lambda t: (t[0], t[1]))
        return [t[2] for t in found]

    def hd_map(self):
        """HD number -> stars.dat entry, through the kstars binary files (1991.25 positions
        moved to 2000 by their proper motions and matched by position and magnitude)."""
        if self._hd is not None:
            return self._hd
        records = _read_binary_records(os.path.join(KSTARS, "namedstars.dat"))
        records += _read_binary_records(os.path.join(KSTARS, "unnamedstars.dat"))
        years = 2000.0 - 1991.25
        hd = {}
        for ra, dec, pmra, pmdec, number, mag in records:
            if number <= 0:
                continue
            cosd = max(math.cos(math.radians(dec)), 1e-6)
            ra2000 = (ra + pmra * years / 3.6e6 / cosd) % 360.0
            dec2000 = dec + pmdec * years / 3.6e6
            match = [s for s in self.near(ra2000, dec2000, 6.0 / 3600.0) if abs(s.mag - mag) <= 50]
            if not match:
                continue
            best = match[0]
            old = hd.get(number)
            if old is None or (best.mag, best.index) < (old.mag, old.index):
                hd[number] = best
        self._hd = hd
        return hd


def separation(ra1, dec1, ra2, dec2):
    a1, d1, a2, d2 = map(math.radians, (ra1, dec1, ra2, dec2))
    c = math.sin(d1) * math.sin(d2) + math.cos(d1) * math.cos(d2) * math.cos(a1 - a2)
    return math.degrees(math.acos(max(-1.0, min(1.0, c))))


# ---------------------------------------------------------------- stellarium files

GREEK = {
    "α": "alp", "β": "bet", "γ": "gam", "δ": "del", "ε": "eps", "ζ": "zet", "η": "eta",
    "θ": "the", "ι": "iot", "κ": "kap", "λ": "lam", "μ": "mu", "ν": "nu", "ξ": "xi",
    "ο": "omi", "π": "pi", "ρ": "rho", "σ": "sig", "τ": "tau", "υ": "ups", "φ": "phi",
    "χ": "chi", "ψ": "psi", "ω": "ome",
}


def read_cross_ids():
    """HIP -> HD from stars/default/cross-id.dat."""
    path = require(os.path.join(STELLARIUM, "stars", "default", "cross-id.dat"))
    hip_hd = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            cols = line.rstrip("\n").split("\t")
            if len(cols) >= 4 and cols[0].strip() and cols[3].strip():
                hip_hd.setdefault(int(cols[0]), int(cols[3]))
    return hip_hd


def read_hip_designations():
    """HIP -> kstars-style designation keys ("alp1Cen") from stars/default/name.fab."""
    path = require(os.path.join(STELLARIUM, "stars", "default", "name.fab"))
    out = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if "|" not in line or line.startswith("#"):
                continue
            hip, text = line.split("|", 1)
            text = text.strip()
            if "_" not in text:
                continue
            letter, constellation = text.rsplit("_", 1)
            digits = "".join(ch for ch in letter if ch.isdigit())
            head = "".join(ch for ch in letter if not ch.isdigit())
            if head in GREEK:
                key = GREEK[head] + digits + constellation
            elif not head:
                key = digits + constellation
            else:
                continue
            out.setdefault(int(hip), []).append(key)
    return out


def read_figures(culture):
    """Stick-figure lines of a sky culture as (constellation, hip_a, hip_b), in file order."""
    path = require(os.path.join(STELLARIUM, "skycultures", culture, "constellationship.fab"))
    lines = []
    with open(path, encoding="utf-8") as f:
        for raw in f:
            tokens = raw.split()
            if len(tokens) < 2 or raw.startswith("#"):
                continue
            try:
                count = int(tokens[1])
                hips = [int(t) for t in tokens[2:2 + 2 * count]]
            except ValueError:
                continue
            for i in range(0, len(hips) - 1, 2):
                lines.append((tokens[0], hips[i], hips[i + 1]))
    return lines
