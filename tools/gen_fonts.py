#!/usr/bin/env python3
"""Writes src/catalog/generated/fonts.cpp: LargeFont, SmallFont and the Sun and Moon figures.

Usage: tools/gen_fonts.py [output-root]   (the repository root by default)

Inputs: the glyph art in tools/font_art/large.txt and tools/font_art/small.txt (our own
drawings). The Sun and Moon glyphs are made here from geometry: the 8-pixel discs, rings and
half-lit phases, and the quarter pieces 0x89-0xA6 that four at a time make a 16 x 16 figure.

A big figure is four quarter-ellipses meeting on the two centre lines of the 16 x 16 cell, so
a quarter depends only on its own half-width and half-height. The figure sizes grow a pixel
at a time in one direction (13 x 14 up to 16 x 16), which lets neighbouring sizes share
quarters: that is how 30 codes cover five sizes in four phases. A ring quarter is the edge
of the filled quarter (the set pixels with a clear pixel beside them), so filled and ring
quarters of equal size fit together into a half-lit disc.
"""

import os
import sys

from table_emit import sha256_of

SCRIPT = "gen_fonts.py"
HERE = os.path.dirname(os.path.abspath(__file__))
LARGE_ART = os.path.join(HERE, "font_art", "large.txt")
SMALL_ART = os.path.join(HERE, "font_art", "small.txt")

# Rows that must come out exactly as the program has always shown them.
TELLING_LARGE = {
    0x1C: [0x3C, 0x66, 0x3C, 0, 0, 0, 0, 0],
    0x1D: [0x30, 0x30, 0x30, 0, 0, 0, 0, 0],
    0x80: [0x00, 0x18, 0x18, 0x00, 0xDB, 0x00, 0x18, 0x18],
    0x81: [0, 0, 0, 0xFF, 0, 0, 0, 0],
    0x82: [0x00, 0x00, 0x3C, 0xFF, 0xFF, 0x3C, 0x00, 0x00],
    0x83: [0x00, 0x03, 0x02, 0x3E, 0x7C, 0x40, 0xC0, 0x00],
    0x84: [0x28, 0x00, 0xAA, 0x00, 0xAA, 0x00, 0x28, 0x00],
    0x85: [0x82, 0x10, 0x00, 0x41, 0x08, 0x00, 0x82, 0x10],
    0x86: [0x00, 0x00, 0x38, 0x7C, 0x7C, 0x38, 0x00, 0x00],
    0x87: [0x00, 0x38, 0x7C, 0x7C, 0x7C, 0x38, 0x00, 0x00],
    0x88: [0x00, 0x38, 0x00, 0x7C, 0x00, 0x38, 0x00, 0x00],
    0xA7: [0x3C, 0x7E, 0xFF, 0xFF, 0xFF, 0xFF, 0x7E, 0x3C],
    0xAA: [0x18, 0x66, 0x42, 0x81, 0x81, 0x42, 0x66, 0x18],
    0xB3: [0x00, 0x00, 0x18, 0x3C, 0x3C, 0x18, 0x00, 0x00],
    0xB4: [0x30, 0x49, 0x86, 0x00, 0x30, 0x49, 0x86, 0x00],
    0x30: [0x7C, 0xC6, 0xCE, 0xDE, 0xF6, 0xE6, 0x7C, 0x00],
    0x41: [0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00],
}
TELLING_SMALL = {
    0x30: [0x38, 0x44, 0x44, 0x44, 0x38],
    0x31: [0x10, 0x30, 0x10, 0x10, 0x7C],
    0x41: [0x10, 0x28, 0x44, 0x7C, 0x44],
    0x4D: [0x44, 0x6C, 0x54, 0x54, 0x44],
}

# Sun and Moon figures by size (6..13) and phase (0 full, 1 left half lit, 2 ring, 3 right
# half lit). Sizes 6..8 are one glyph; 9..13 four quarters: top-left, top-right, bottom-left,
# bottom-right. Size 11 in phase 3 has always reused the size-10 quarters.
FIGURES = {
    6: [[0xA9], [0xB2], [0xAC], [0xAF]],
    7: [[0xA8], [0xB1], [0xAB], [0xAE]],
    8: [[0xA7], [0xB0], [0xAA], [0xAD]],
    9: [[0x8A, 0x90, 0x98, 0xA1], [0x8A, 0x94, 0x98, 0xA6], [0x8C, 0x94, 0x9C, 0xA6],
        [0x8C, 0x90, 0x9C, 0xA1]],
    10: [[0x8A, 0x8F, 0x98, 0xA0], [0x8A, 0x93, 0x98, 0xA5], [0x8C, 0x93, 0x9C, 0xA5],
         [0x8C, 0x8F, 0x9C, 0xA0]],
    11: [[0x8A, 0x8F, 0x97, 0x9F], [0x8A, 0x93, 0x97, 0xA4], [0x8C, 0x93, 0x9B, 0xA4],
         [0x8C, 0x8F, 0x9C, 0xA0]],
    12: [[0x89, 0x8E, 0x96, 0x9F], [0x89, 0x92, 0x96, 0xA4], [0x8B, 0x92, 0x9A, 0xA4],
         [0x8B, 0x8E, 0x9A, 0x9F]],
    13: [[0x89, 0x8D, 0x96, 0x9E], [0x89, 0x91, 0x96, 0xA3], [0x8B, 0x91, 0x9A, 0xA3],
         [0x8B, 0x8D, 0x9A, 0x9E]],
}

# Quarter pieces: code -> (quarter, half-width, half-height, ring). Quarters: 0 top-left,
# 1 top-right, 2 bottom-left, 3 bottom-right. Codes 0x95, 0x99, 0x9D and 0xA2 are not part of
# any figure and stay blank.
QUARTERS = {
    0x89: (0, 8, 8, False), 0x8A: (0, 7, 7, False), 0x8B: (0, 8, 8, True), 0x8C: (0, 7, 7, True),
    0x8D: (1, 8, 8, False), 0x8E: (1, 7, 8, False), 0x8F: (1, 7, 7, False), 0x90: (1, 6, 7, False),
    0x91: (1, 8, 8, True), 0x92: (1, 7, 8, True), 0x93: (1, 7, 7, True), 0x94: (1, 6, 7, True),
    0x96: (2, 8, 8, False), 0x97: (2, 7, 8, False), 0x98: (2, 7, 7, False),
    0x9A: (2, 8, 8, True), 0x9B: (2, 7, 8, True), 0x9C: (2, 7, 7, True),
    0x9E: (3, 8, 8, False), 0x9F: (3, 7, 8, False), 0xA0: (3, 7, 7, False), 0xA1: (3, 6, 7, False),
    0xA3: (3, 8, 8, True), 0xA4: (3, 7, 8, True), 0xA5: (3, 7, 7, True), 0xA6: (3, 6, 7, True),
}


def read_art(path, width, height):
    glyphs = {}
    with open(path, encoding="ascii") as handle:
        lines = [line.rstrip("\n") for line in handle if not line.startswith("# ")]
    lines = [line for line in lines if line.strip()]
    k = 0
    while k < len(lines):
        header = lines[k].split(None, 1)
        try:
            code = int(header[0], 16)
        except ValueError:
            sys.exit("%s: expected a glyph header, got %r" % (path, lines[k]))
        rows = lines[k + 1:k + 1 + height]
        if len(rows) != height or any(len(r) != width or set(r) - set("#.") for r in rows):
            sys.exit("%s: glyph %02X is not %d rows of %d pixels" % (path, code, height, width))
        if code in glyphs:
            sys.exit("%s: glyph %02X drawn twice" % (path, code))
        glyphs[code] = rows
        k += 1 + height
    return glyphs


def rows_to_bytes(rows, first_bit):
    out = []
    for row in rows:
        value = 0
        for x, ch in enumerate(row):
            if ch == "#":
                value |= 1 << (first_bit - x)
        out.append(value)
    return out


# ---------------------------------------------------------------- geometry

def pixels_to_bytes(pixels, size=8):
    return [sum(1 << (7 - x) for x in range(size) if (x, y) in pixels) for y in range(size)]


def disc(diameter):
    """A disc of the given pixel diameter in the 8 x 8 cell: centred on the cell for even
    diameters, on pixel (3, 3) for odd ones, like the smaller planet discs."""
    centre = 3.5 if diameter % 2 == 0 else 3.0
    r2 = (diameter / 2.0) ** 2
    return {(x, y) for x in range(8) for y in range(8)
            if (x - centre) ** 2 + (y - centre) ** 2 <= r2}


def edge(pixels):
    """The set pixels that have a clear pixel left, right, above or below."""
    return {(x, y) for x, y in pixels
            if any(n not in pixels for n in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))}


def enclosed(pixels, size=8):
    """The pixels plus everything they shut off from the cell's border."""
    outside = set()
    stack = [(x, y) for x in range(size) for y in (0, size - 1)] + \
            [(x, y) for y in range(size) for x in (0, size - 1)]
    while stack:
        p = stack.pop()
        if p in outside or p in pixels or not (0 <= p[0] < size and 0 <= p[1] < size):
            continue
        outside.add(p)
        x, y = p
        stack += [(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)]
    return {(x, y) for x in range(size) for y in range(size) if (x, y) not in outside}


def half_lit(ring_pixels, diameter, right):
    """A ring with one half of its inside filled; the centre column counts as lit."""
    centre = 3.5 if diameter % 2 == 0 else 3.0
    inside = enclosed(ring_pixels)
    lit = {(x, y) for x, y in inside if (x >= centre if right else x <= centre)}
    return ring_pixels | lit


def quarter(half_width, half_height, ring):
    """One 8 x 8 quarter of a big figure, in quarter-local offsets from the centre lines:
    (i, j) is i columns out from the vertical centre line and j rows out from the horizontal
    one."""
    def inside(i, j):
        if i < 0 or j < 0:  # across a centre line: the neighbouring quarter continues it
            return inside(max(i, 0), max(j, 0))
        u = (i + 0.5) / half_width
        v = (j + 0.5) / half_height
        return i < 8 and j < 8 and u * u + v * v <= 1.0

    cells = {(i, j) for i in range(8) for j in range(8) if inside(i, j)}
    if ring:
        cells = {(i, j) for i, j in cells
                 if not all(inside(a, b) for a, b in ((i + 1, j), (i - 1, j), (i, j + 1),
                                                      (i, j - 1)))}
    return cells


def place_quarter(cells, which):
    """Quarter-local offsets to cell pixels of the glyph for that quarter."""
    out = set()
    for i, j in cells:
        x = 7 - i if which in (0, 2) else i
        y = 7 - j if which in (0, 1) else j
        out.add((x, y))
    return out


def build_large(art):
    font = [[0] * 8 for _ in range(256)]
    for code, rows in art.items():
        font[code] = rows_to_bytes(rows, 7)
    # Discs of 8, 7 and 6 pixels; rings of 7 and 6 pixels are their edges, the ring of 8 is
    # drawn (a lighter circle than the edge of the 8-pixel disc).
    discs = {8: disc(8), 7: disc(7), 6: disc(6)}
    for code, diameter in ((0xA7, 8), (0xA8, 7), (0xA9, 6)):
        font[code] = pixels_to_bytes(discs[diameter])
    rings = {8: {(x, y) for y, row in enumerate(art[0xAA]) for x, ch in enumerate(row)
                 if ch == "#"},
             7: edge(discs[7]), 6: edge(discs[6])}
    for code, diameter in ((0xAB, 7), (0xAC, 6)):
        font[code] = pixels_to_bytes(rings[diameter])
    for base, right in ((0xAD, True), (0xB0, False)):
        for offset, diameter in enumerate((8, 7, 6)):
            font[base + offset] = pixels_to_bytes(half_lit(rings[diameter], diameter, right))
    for code, (which, half_width, half_height, ring) in QUARTERS.items():
        font[code] = pixels_to_bytes(place_quarter(quarter(half_width, half_height, ring), which))
    for code, expected in TELLING_LARGE.items():
        if font[code] != expected:
            sys.exit("large glyph %02X came out %s, not %s" % (
                code, " ".join("%02X" % b for b in font[code]),
                " ".join("%02X" % b for b in expected)))
    return font


def build_small(art):
    font = [[0] * 8 for _ in range(256)]
    for code, rows in art.items():
        if not (0x30 <= code <= 0x39 or 0x41 <= code <= 0x5A):
            sys.exit("small glyph %02X: only digits and capitals are drawn" % code)
        font[code] = rows_to_bytes(rows, 6) + [0, 0, 0]
    missing = [c for c in list(range(0x30, 0x3A)) + list(range(0x41, 0x5B)) if c not in art]
    if missing:
        sys.exit("small glyphs missing: %s" % " ".join("%02X" % c for c in missing))
    for code, expected in TELLING_SMALL.items():
        if font[code][:5] != expected:
            sys.exit("small glyph %02X does not match its known rows" % code)
    return font


def check_figures(font):
    """Every big figure must be one solid round shape in its outline, quarter to quarter."""
    for size in range(9, 14):
        shapes = []
        for phase in range(4):
            pixels = set()
            for which, code in enumerate(FIGURES[size][phase]):
                ox, oy = (which % 2) * 8, (which // 2) * 8
                for y, value in enumerate(font[code]):
                    for x in range(8):
                        if value & (1 << (7 - x)):
                            pixels.add((ox + x, oy + y))
            shapes.append(pixels)
        full = shapes[0]
        if enclosed(full, 16) != full:
            sys.exit("figure size %d: the full disc has a hole" % size)
        for phase in (1, 2, 3):
            if size == 11 and phase == 3:
                continue
            if enclosed(shapes[phase], 16) != full:
                sys.exit("figure size %d phase %d does not outline the full disc" % (size, phase))


def emit_font(name, font):
    lines = ["const uint8_t %s[256][8] = {" % name]
    for code in range(256):
        row = ", ".join("0x%02X" % b for b in font[code])
        lines.append("    {%s},  // %02X" % (row, code))
    lines.append("};")
    return "\n".join(lines) + "\n"



def main(argv):
    root = os.path.abspath(argv[1]) if len(argv) > 1 else os.path.dirname(HERE)
    large = build_large(read_art(LARGE_ART, 8, 8))
    small = build_small(read_art(SMALL_ART, 5, 5))
    check_figures(large)

    out = ["// Generated by tools/%s, do not edit.\n" % SCRIPT,
           "// Inputs: tools/font_art/large.txt (SHA-256 %s)\n" % sha256_of(LARGE_ART),
           "//         tools/font_art/small.txt (SHA-256 %s)\n" % sha256_of(SMALL_ART),
           '#include "catalog/fonts.hpp"\n\nnamespace caelorim {\n\n']
    out.append(emit_font("LargeFont", large))
    out.append("\n")
    out.append(emit_font("SmallFont", small))
    out.append("\nconst uint8_t SunMoonFigures[kFigureSizeCount][4][4] = {\n")
    for size in range(6, 14):
        out.append("    // size %d\n    {\n" % size)
        for phase in range(4):
            codes = FIGURES[size][phase] + [0] * (4 - len(FIGURES[size][phase]))
            out.append("        {%s},\n" % ", ".join("0x%02X" % c for c in codes))
        out.append("    },\n")
    out.append("};\n\n}  // namespace caelorim\n")

    folder = os.path.join(root, "src", "catalog", "generated")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "fonts.cpp"), "w", encoding="ascii", newline="\n") as f:
        f.write("".join(out))


if __name__ == "__main__":
    main(sys.argv)
