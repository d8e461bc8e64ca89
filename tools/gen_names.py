#!/usr/bin/env python3
"""Writes src/catalog/generated/names.cpp: the constellation table, the alphabetical order
of the named stars, the Messier symbol codes and bright list, the planet names, and the
compass, day-half and month words.

Usage: tools/gen_names.py [output root]   (the repository root by default)

The tables are the program's own vocabulary and are kept here as text; the label points
are turned into catalogue vectors from their right ascension and declination.
"""

import sys

from table_emit import banner, c_string, output_root, sky_vector, wrap_items, write_generated

SCRIPT = "gen_names.py"

CONSTELLATIONS = [
    # abbreviation, full name, label point as RA (h, m) and Dec (sign, deg, arc-min)
    ('And', 'Andromeda', (0, 30), ('+', 40, 0)),
    ('Ant', 'Antlia', (10, 10), ('-', 33, 30)),
    ('Aps', 'Apus', (15, 20), ('-', 76, 0)),
    ('Aql', 'Aquila', (19, 42), ('+', 2, 44)),
    ('Aqr', 'Aquarius', (22, 35), ('-', 6, 0)),
    ('Ara', 'Ara', (17, 50), ('-', 54, 0)),
    ('Ari', 'Aries', (2, 33), ('+', 21, 30)),
    ('Aur', 'Auriga', (5, 30), ('+', 40, 0)),
    ('Boo', 'Bootes', (14, 50), ('+', 33, 0)),
    ('Cae', 'Caelum', (5, 0), ('-', 39, 0)),
    ('Cam', 'Camelopardalis', (4, 15), ('+', 62, 30)),
    ('Cap', 'Capricornus', (20, 55), ('-', 20, 0)),
    ('Car', 'Carina', (9, 20), ('-', 63, 0)),
    ('Cas', 'Cassiopeia', (1, 20), ('+', 64, 25)),
    ('Cen', 'Centaurus', (13, 10), ('-', 47, 0)),
    ('Cep', 'Cepheus', (22, 5), ('+', 67, 0)),
    ('Cet', 'Cetus', (2, 0), ('-', 3, 0)),
    ('Cha', 'Chamaeleon', (10, 20), ('-', 83, 30)),
    ('Cir', 'Circinus', (15, 39), ('-', 60, 25)),
    ('CMa', 'Canis Major', (6, 35), ('-', 25, 0)),
    ('CMi', 'Canis Minor', (7, 45), ('+', 9, 0)),
    ('Cnc', 'Cancer', (8, 40), ('+', 12, 25)),
    ('Col', 'Columba', (5, 50), ('-', 32, 0)),
    ('Com', 'Coma Berenices', (12, 50), ('+', 24, 0)),
    ('CrA', 'Corona Australis', (18, 45), ('-', 39, 35)),
    ('CrB', 'Corona Borealis', (15, 43), ('+', 29, 37)),
    ('Crt', 'Crater', (11, 36), ('-', 14, 5)),
    ('Cru', 'Crux', (13, 0), ('-', 63, 0)),
    ('Crv', 'Corvus', (12, 24), ('-', 14, 50)),
    ('CVn', 'Canes Venatici', (13, 0), ('+', 42, 0)),
    ('Cyg', 'Cygnus', (20, 15), ('+', 34, 0)),
    ('Del', 'Delphinus', (20, 45), ('+', 19, 52)),
    ('Dor', 'Dorado', (5, 0), ('-', 62, 30)),
    ('Dra', 'Draco', (17, 27), ('+', 59, 35)),
    ('Equ', 'Equuleus', (20, 57), ('+', 5, 56)),
    ('Eri', 'Eridanus', (3, 30), ('-', 13, 25)),
    ('For', 'Fornax', (2, 40), ('-', 28, 30)),
    ('Gem', 'Gemini', (7, 10), ('+', 24, 30)),
    ('Gru', 'Grus', (22, 48), ('-', 41, 55)),
    ('Her', 'Hercules', (17, 5), ('+', 42, 0)),
    ('Hor', 'Horologium', (3, 30), ('-', 53, 0)),
    ('Hya', 'Hydra', (9, 15), ('-', 2, 20)),
    ('Hyi', 'Hydrus', (3, 0), ('-', 72, 0)),
    ('Ind', 'Indus', (21, 25), ('-', 58, 0)),
    ('Lac', 'Lacerta', (22, 0), ('+', 47, 20)),
    ('Leo', 'Leo', (10, 41), ('+', 17, 31)),
    ('Lep', 'Lepus', (4, 55), ('-', 18, 30)),
    ('Lib', 'Libra', (15, 30), ('-', 18, 30)),
    ('LMi', 'Leo Minor', (10, 30), ('+', 32, 0)),
    ('Lup', 'Lupus', (15, 50), ('-', 43, 0)),
    ('Lyn', 'Lynx', (8, 10), ('+', 50, 0)),
    ('Lyr', 'Lyra', (18, 30), ('+', 33, 10)),
    ('Men', 'Mensa', (4, 50), ('-', 79, 0)),
    ('Mic', 'Microscopium', (20, 57), ('-', 36, 0)),
    ('Mon', 'Monoceros', (7, 10), ('-', 6, 20)),
    ('Mus', 'Musca', (11, 53), ('-', 71, 10)),
    ('Nor', 'Norma', (16, 10), ('-', 52, 0)),
    ('Oct', 'Octans', (19, 30), ('-', 79, 0)),
    ('Oph', 'Ophiucus', (17, 0), ('+', 0, 0)),
    ('Ori', 'Orion', (5, 37), ('+', 4, 20)),
    ('Pav', 'Pavo', (19, 0), ('-', 67, 0)),
    ('Peg', 'Pegasus', (23, 40), ('+', 22, 20)),
    ('Per', 'Perseus', (3, 30), ('+', 42, 0)),
    ('Phe', 'Phoenix', (0, 40), ('-', 50, 0)),
    ('Pic', 'Pictor', (5, 20), ('-', 52, 30)),
    ('PsA', 'Piscis Austrinus', (22, 25), ('-', 30, 0)),
    ('Psc', 'Pisces', (1, 24), ('+', 9, 51)),
    ('Pup', 'Puppis', (7, 40), ('-', 38, 0)),
    ('Pyx', 'Pyxis', (9, 0), ('-', 30, 0)),
    ('Ret', 'Reticulum', (3, 35), ('-', 60, 0)),
    ('Scl', 'Sculptor', (23, 50), ('-', 34, 0)),
    ('Sco', 'Scorpius', (17, 10), ('-', 38, 0)),
    ('Sct', 'Scutum', (18, 51), ('-', 10, 0)),
    ('Ser', 'Serpens Caput', (15, 55), ('+', 9, 50)),
    ('Ser', 'Serpens Cauda', (18, 13), ('-', 1, 0)),
    ('Sex', 'Sextans', (10, 16), ('-', 4, 15)),
    ('Sge', 'Sagitta', (19, 57), ('+', 15, 38)),
    ('Sgr', 'Sagittarius', (18, 35), ('-', 31, 0)),
    ('Tau', 'Taurus', (4, 40), ('+', 20, 0)),
    ('Tel', 'Telescopium', (18, 45), ('-', 51, 30)),
    ('TrA', 'Triangulum Australe', (16, 0), ('-', 72, 30)),
    ('Tri', 'Triangulum', (2, 24), ('+', 36, 10)),
    ('Tuc', 'Tucana', (22, 55), ('-', 62, 10)),
    ('UMa', 'Ursa Major', (12, 17), ('+', 52, 50)),
    ('UMi', 'Ursa Minor', (14, 43), ('+', 79, 10)),
    ('Vel', 'Vela', (9, 30), ('-', 47, 0)),
    ('Vir', 'Virgo', (13, 45), ('-', 6, 0)),
    ('Vol', 'Volans', (8, 35), ('-', 72, 0)),
    ('Vul', 'Vulpecula', (20, 5), ('+', 25, 30)),
]

# Star number n (1-300) is the star of catalogue rank n - 1; entry 0 is the read-out text
# for "nothing here". Kept in the order of the star catalogue, trailing space included.
STAR_NAMES = [
    "No Object",
    'Sirius',
    'Canopus',
    'Arcturus',
    'Alpha Centauri',
    'Vega',
    'Capella',
    'Rigel',
    'Procyon',
    'Achernar',
    'Betelgeuse',
    'Hadar',
    'Altair',
    'Aldebaran',
    'Acrux',
    'Antares',
    'Spica',
    'Pollux',
    'Fomalhaut',
    'Mimosa',
    'Deneb',
    'Regulus',
    'Adhara',
    'Castor',
    'Gacrux',
    'Shaula',
    'Bellatrix',
    'Elnath',
    'Gamma Velorum',
    'Miaplacidus',
    'Alnilam',
    'Al Nair',
    'Alioth',
    'Alnitak',
    'Dubhe',
    'Mirfak',
    'Theta Scorpii',
    'Kaus Australis',
    'Alkaid',
    'Delta Canis Major',
    'Avior',
    'Algieba',
    'Menkalinam',
    'Atria',
    'Alhena',
    'Peacock',
    'Delta Velorum',
    'Mirzam',
    'Alphard',
    'Hamal',
    'Nunki',
    'Polaris',
    'Deneb Kaitos',
    'Alpheratz',
    'Mirach',
    'Menkent',
    'Saiph',
    'Gamma Centauri',
    'Mizar',
    'Kochab',
    'Rasalhague',
    'Almach',
    'Beta Gruis',
    'Algol',
    'Denebola',
    'Sadr',
    'Lambda Velorum',
    'Schedar',
    'Alphecca',
    'Eltanin',
    'Mintaka',
    'Zeta Puppis',
    'Aspidiske',
    'Caph',
    'Epsilon Scorpii',
    'Epsilon Centauri',
    'Alpha Lupi',
    'Eta Centauri',
    'Delta Scorpii',
    'Merak',
    'Izar',
    'Enif',
    'Ankaa',
    'Delta Centauri',
    'Kappa Scorpii',
    'Scheat',
    'Sabik',
    'Phecda',
    'Alderamin',
    'Aludra',
    'Epsilon Cygni',
    'Gamma Cassiopeiae',
    'Menkar',
    'Markab',
    'Zeta Centauri',
    'Kappa Velorum',
    'Graffias',
    'Zosma',
    'Zeta Ophiuci',
    'Arneb',
    'Gienah',
    'Ascella',
    'Theta Carinae',
    'Zubeneschamali',
    'Theta Aurigae',
    'Beta Lupi',
    'Sheratan',
    'Phact',
    'Beta Corvi',
    'Unukalhai',
    'Eta Draconis',
    'Ruchbah',
    'Muphrid',
    'Mu Velorum',
    'Alpha Muscae',
    'Lesath',
    'Iota Aurigae',
    'Kaus Media',
    'Pi Puppis',
    'Tarazed',
    'Yed Prior',
    'Porrima',
    'Iota Centauri',
    'Zubenelgenubi',
    'Iota Orionis',
    'Kornepheros',
    'Cebalrai',
    'Gamma Lupi',
    'Rastaban',
    'Cursa',
    'Beta Hydri',
    'Delta Crucis',
    'Cor Caroli',
    'Zeta Herculis',
    'Kaus Borealis',
    'Rho Puppis',
    'Tau Scorpii',
    'Alcyone',
    'Algenib',
    'Vindemiatrix',
    'Iota Scorpii',
    'Nihal',
    'Beta Triangulum Australis',
    'Beta Arae',
    'Atik',
    'Alpha Hydri',
    'Alpha Tucanae',
    'Theta Tauri',
    'Delta Cygni',
    'Deneb Algedi',
    'Mu Geminorum',
    'Gamma Triangulum Australis',
    'Pherkad',
    'Pi Scorpii',
    'Sigma Scorpii',
    'Pi Sagittarii',
    'Epsilon Persei',
    'Acamar',
    'Gomeisa',
    'Sadalsuud',
    'Albireo',
    'Gamma Persei',
    'Tau Puppis',
    'Matar',
    'Algorab',
    'Alpha Arae',
    'Zaurak',
    'Sadalmelik',
    'Upsilon Carinae',
    'Mebsuta',
    'Epsilon Leonis ',
    'Alnasl',
    'Zeta Aquilae',
    'Epsilon Aurigae',
    'Epsilon Corvi',
    'Gamma Hydrae',
    'Beta Trianguli',
    'Zeta Tauri',
    'Psi Ursa Majoris',
    'Gamma Gruis',
    'Delta Perseii',
    'Dabih',
    'Furud',
    'Segihus',
    'Omicron Canis Majoris',
    'Mu Centauri',
    'Mu Scorpii',
    'Mira',
    'Tania Australis',
    'Beta Muscae',
    'Rasalgethi',
    'Altais',
    'Algedi',
    'Nu Hydrae',
    'Eta Sagittarii',
    'Alpha Indi',
    'Zeta Hydrae',
    'Wazn',
    'Lambda Centauri',
    'Kappa Centauri',
    'Zeta Arae',
    'Alpha Lyncis',
    'N Velorum',
    'Delta Herculis',
    'Talitha',
    'Delta Lupi',
    'Pi Herculis',
    'Zeta Draconis',
    'Phi Sagittarii',
    'Eta Aurigae',
    'Nu Puppis',
    'Theta Ursa Majoris',
    'Alpha Circini',
    'Pi-3 Orionis',
    'Epsilon Leporis',
    'Kappa Ophiuci',
    'Zeta Cygni',
    'Alpha Reticuli',
    'G Scorpii',
    'Errai',
    'Adhafera',
    'Theta Aquilae',
    'Alfirk',
    'Yed Posterior',
    'Sulafat',
    'Gamma Hydri',
    'Meissa',
    'Sigma Puppis',
    'Eta Serpentis',
    'Zeta Sagittarii',
    'Delta Andromedae',
    'Pi Hydrae',
    'Theta Ophiuci',
    'Skat',
    'Alpha Doradus',
    'Alpha Pictoris',
    'Propus',
    'Sigma Librae',
    'Edasich',
    'Delta Gruis',
    'Psi Geminorum',
    'Beta Phoenicis',
    'Megrez',
    'Mu Leporis',
    'Omega Carinae',
    'p Carinae',
    'Tau Sagittarii',
    'Eta Scorpii',
    'Chertan',
    'Gamma Arae',
    'Nu Ophiuci',
    'Psi Puppis',
    'Zeta Cephei',
    'Delta Aquilae',
    'Eta Orionis',
    'Muscida',
    'Zeta Virginis',
    'Epsilon Lupi',
    'Omega Scorpii',
    'Atlas',
    'Delta Virginis',
    'Epsilon Cassiopeiae',
    'Epsilon Hydrae',
    'Rho Persei',
    'q Carinae',
    'Homam',
    'Gamma Phoenicis',
    'Nu Centauri',
    'Zeta Lupi',
    'Alpha Trianguli',
    'Eta Lupi',
    'Mu Herculis',
    'Beta Pavonis',
    'Beta Tucanae',
    'Eta Cephei',
    'Eta Cassiopeiae',
    'Lambda Aquilae',
    'Omicron Cygni',
    'a Carinae',
    'Tania Borealis',
    'Eta Ceti',
    'Sheliak',
    'Sigma Canis Majoris',
    'Delta Bootis',
    'Gamma Sagittae',
    'Psi Aquarii',
    'Gamma Ceti',
    'Gamma Tauri',
    'Chi Carinae',
    'Alula Borealis',
    'Sadalbari',
    'Upsilon Librae',
    'Delta Pavonis',
    'Epsilon Gruis',
    'Tau Ceti',
    'Nekkar',
    'Pi-5 Orionis',
    'Theta Ceti',
    'Delta Muscae',
    'Alpha Telescopii',
    'Eta Leonis',
]

# Messier numbers by map symbol (LargeFont codes). M102 has an entry (the open-cluster code)
# although no record carries it, so that the table can be indexed by number - 1 throughout.
MESSIER_SYMBOL_GROUPS = [
    (0xB4, "nebula", "1, 8, 16, 17, 20, 27, 41, 42, 57, 76, 78, 97"),
    (0x84, "globular cluster",
     "2-5, 9, 10, 12-15, 19, 22, 28, 30, 53-56, 62, 68-72, 75, 79, 80, 92, 107"),
    (0x85, "open cluster",
     "6, 7, 11, 18, 21, 23-26, 29, 34-40, 43-48, 50, 52, 67, 73, 93, 102, 103"),
    (0x83, "spiral galaxy",
     "31, 33, 51, 58, 61, 63-66, 74, 77, 81-83, 88, 90, 91, 94-96, 98-101, 104, 106, 108, 109"),
    (0x82, "elliptical galaxy", "32, 49, 59, 60, 84-87, 89, 105, 110"),
]

BRIGHT_MESSIERS = [3, 4, 5, 6, 7, 13, 15, 22, 31, 42, 44, 45, 57]

PLANET_NAMES = ["Sun", "Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus",
                "Neptune", "Pluto", "Moon"]

COMPASS_SHORT = ["N", "NE", "E", "SE", "S", "SW", "W", "NW"]
COMPASS_MAIN = ["North", "NE", "East", "SE", "South", "SW", "West", "NW"]
COMPASS_INTERMEDIATE = ["NNE", "ENE", "ESE", "SSE", "SSW", "WSW", "WNW", "NNW"]
DAY_HALVES = ["AM", "PM"]
MONTH_TEXT = "JanFebMarAprMayJunJulAugSepOctNovDec"


def fail(message):
    sys.exit("gen_names: " + message)


def number_ranges(text):
    numbers = []
    for part in text.split(","):
        low, _, high = part.strip().partition("-")
        numbers.extend(range(int(low), int(high or low) + 1))
    return numbers


def messier_symbols():
    symbols = [None] * 110
    for code, _, text in MESSIER_SYMBOL_GROUPS:
        for number in number_ranges(text):
            if symbols[number - 1] is not None:
                fail("M%d has two symbols" % number)
            symbols[number - 1] = code
    missing = [i + 1 for i, code in enumerate(symbols) if code is None]
    if missing:
        fail("Messier numbers without a symbol: %s" % missing)
    return symbols


def alphabetical_key(name):
    # Compared as characters, except that a name starting with a lower-case letter ("a
    # Carinae") comes after every name that starts with the same letter in capitals.
    first = name[0]
    return (first.upper(), first.islower(), name[1:])


def stars_alphabetical():
    if len(STAR_NAMES) != 301 or STAR_NAMES[0] != "No Object":
        fail("the star name table must hold 'No Object' and 300 names")
    if len(set(STAR_NAMES[1:])) != 300:
        fail("a star name occurs twice")
    return sorted(range(1, 301), key=lambda number: alphabetical_key(STAR_NAMES[number]))


def label_point(ra, dec):
    hours, minutes = ra
    sign, degrees, arcmin = dec
    dec_degrees = degrees + arcmin / 60.0
    return sky_vector((hours + minutes / 60.0) * 15.0, -dec_degrees if sign == "-" else dec_degrees)


def string_array(declaration, items):
    return "%s = {\n%s};\n" % (declaration, wrap_items([c_string(s) for s in items]))


def render():
    if len(CONSTELLATIONS) != 89:
        fail("expected 89 constellation entries")
    out = [banner(SCRIPT, []), '#include "catalog/names.hpp"\n\nnamespace caelorim {\n\n']

    out.append("const Constellation ConstellationTable[kConstellationCount] = {\n")
    for abbreviation, name, ra, dec in CONSTELLATIONS:
        x, y, z = label_point(ra, dec)
        sign, degrees, arcmin = dec
        out.append("    {%s, %s, {%d, %d, %d}},  // %dh%02dm %s%d:%02d\n" % (
            c_string(abbreviation), c_string(name), x, y, z, ra[0], ra[1], sign, degrees, arcmin))
    out.append("};\n\n")

    order = stars_alphabetical()
    out.append("// Star numbers of the named stars in alphabetical order of their names.\n")
    out.append("const uint16_t StarsAlphabetical[kNamedStarCount] = {\n")
    out.append(wrap_items([str(n) for n in order]))
    out.append("};\n\n")

    symbols = messier_symbols()
    out.append("// LargeFont symbol per Messier number 1-110 (entry m - 1): 0xB4 nebula, 0x84\n")
    out.append("// globular cluster, 0x85 open cluster, 0x83 spiral, 0x82 elliptical galaxy.\n")
    out.append("const uint8_t MessierSymbols[kMessierNumberCount] = {\n")
    out.append(wrap_items(["0x%02X" % code for code in symbols]))
    out.append("};\n\n")

    out.append("const uint8_t BrightMessiers[kBrightMessierCount] = {\n")
    out.append(wrap_items([str(n) for n in BRIGHT_MESSIERS]))
    out.append("};\n\n")

    out.append(string_array("const char* const PlanetNames[kPlanetNameCount]", PLANET_NAMES))
    out.append("\n")
    out.append(string_array("const char* const CompassShort[8]", COMPASS_SHORT))
    out.append(string_array("const char* const CompassMain[8]", COMPASS_MAIN))
    out.append(string_array("const char* const CompassIntermediate[8]", COMPASS_INTERMEDIATE))
    out.append(string_array("const char* const DayHalves[2]", DAY_HALVES))
    out.append("\nconst char MonthText[37] = %s;\n" % c_string(MONTH_TEXT))
    out.append("\n}  // namespace caelorim\n")
    return "".join(out)


def main(argv):
    write_generated(output_root(argv), "names.cpp", render())


if __name__ == "__main__":
    main(sys.argv)
