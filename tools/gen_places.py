#!/usr/bin/env python3
"""Writes src/catalog/generated/places.cpp: the 240 location names and their compact
records (zone and flag word, latitude and longitude in arc-minutes).

Usage: tools/gen_places.py [output root]   (the repository root by default)

Input: the city database of Debian's kstars-data (usr/share/kstars/citydb.sqlite), read for
each place's latitude, longitude and standard time zone. A few places are not in it; their
coordinates are given below (FIXED). Some records keep the values the program has always
used for them (PINNED). Daylight saving follows the program's list (NO_DAYLIGHT_SAVING), not
the database's rules.
"""

import os
import re
import sqlite3
import sys

from table_emit import KSTARS, banner, c_string, output_root, require_input, write_generated

SCRIPT = "gen_places.py"
CITY_DB = os.path.join(KSTARS, "citydb.sqlite")

STATES = {
    "AK": "Alaska", "AL": "Alabama", "AR": "Arkansas", "AZ": "Arizona", "CA": "California",
    "CO": "Colorado", "CT": "Connecticut", "DC": "DC", "DE": "Delaware", "FL": "Florida",
    "GA": "Georgia", "HI": "Hawaii", "IA": "Iowa", "ID": "Idaho", "IL": "Illinois",
    "IN": "Indiana", "KS": "Kansas", "KY": "Kentucky", "LA": "Louisiana", "MA": "Massachusetts",
    "MD": "Maryland", "ME": "Maine", "MI": "Michigan", "MN": "Minnesota", "MO": "Missouri",
    "MS": "Mississippi", "MT": "Montana", "NC": "North Carolina", "ND": "North Dakota",
    "NE": "Nebraska", "NM": "New Mexico", "NV": "Nevada", "NY": "New York", "OH": "Ohio",
    "OK": "Oklahoma", "OR": "Oregon", "PA": "Pennsylvania", "PR": "Puerto Rico",
    "SC": "South Carolina", "SD": "South Dakota", "TN": "Tennessee", "TX": "Texas", "UT": "Utah",
    "VA": "Virginia", "VT": "Vermont", "WA": "Washington", "WI": "Wisconsin",
    "WV": "West Virginia", "WY": "Wyoming",
    "Ont": "Ontario", "Que": "Quebec", "BC": "British Columbia", "Alta": "Alberta",
    "Man": "Manitoba",
}
CANADIAN = {"Ont", "Que", "BC", "Alta", "Man"}

# The list in pick-list order. A bare name ends in a state or province code that gives the
# database lookup; a tuple gives (shown name, database name, province, country); None marks
# the page switches and the fixed points.
USER_PLACES = [
    ("Greenwich", "Greenwich", "", "United Kingdom"),
    ("Mt Palomar CA", "Mount Palomar Obs.", "California", "USA"),
    ("La Silla Chile", "La Silla Obs.", "", "Chile"),
]

NORTH_AMERICA = [
    "Albuquerque NM", "Amarillo TX", "Anchorage AK", "Ann Arbor MI", "Atlanta GA", "Austin TX",
    "Baltimore MD", "Baton Rouge LA", "Birmingham AL", "Bismarck ND", "Boise ID", "Boston MA",
    "Buffalo NY", "Burlington VT", "Charleston SC", "Charleston WV", "Charlotte NC",
    "Chattanooga TN", "Cheyenne WY", "Chicago IL", "Cincinnati OH", "Cleveland OH",
    "Columbia SC", "Columbus OH", ("CorpusChristiTX", "Corpus Christi", "Texas", "USA"),
    "Dallas TX", "Denver CO", "Des Moines IA", "Detroit MI", "Duluth MN", "El Paso TX",
    "Eugene OR", "Evansville IN", "Fairbanks AK", "Fargo ND",
    ("Ft. Smith AR", "Fort Smith", "Arkansas", "USA"), "Fort Wayne IN", "Fresno CA",
    "Grand Rapids MI", "Green Bay WI", "Harrisburg PA", "Helena MT", "Honolulu HI",
    "Houston TX", "Indianapolis IN", "Jackson MS", "Jacksonville FL", "Juneau AK",
    "Kalamazoo MI", "Kansas City MO", "Key West FL", "Knoxville TN", "Lansing MI",
    "Las Vegas NV", "Lexington KY", "Lincoln NE", "Little Rock AR", "Los Angeles CA",
    "Louisville KY", "Madison WI", "Memphis TN", "Miami FL", "Milwaukee WI", "Minneapolis MN",
    "Mobile AL", "Nashville TN", "New Haven CT", "New Orleans LA", "New York NY", "Nome AK",
    "Norfolk VA", "Oakland CA", ("OklahomaCity OK", "Oklahoma City", "Oklahoma", "USA"),
    "Omaha NE", "Orlando FL", "Pensacola FL", "Philadelphia PA", "Phoenix AZ",
    ("Pittsburg PA", "Pittsburgh", "Pennsylvania", "USA"), "Portland ME", "Portland OR",
    "Raleigh NC", "Sacramento CA", "St. Louis MO", "St. Paul MN",
    ("SaltLakeCity UT", "Salt Lake City", "Utah", "USA"), "San Antonio TX", "San Diego CA",
    ("SanFrancisco CA", "San Francisco", "California", "USA"), "San Juan PR", "Santa Fe NM",
    "Savannah GA", "Seattle WA", "Shreveport LA", "Sioux Falls SD", "South Bend IN",
    "Spokane WA", "Syracuse NY", "Tallahassee FL", "Tampa FL", "Toledo OH", "Topeka KS",
    "Tucson AZ", "Tulsa OK", "Washington DC", "Wheeling WV", "Wichita KS", "Wilmington DE",
    "Toronto Ont", "Montreal Que", "Vancouver BC", "Ottawa Ont",
    ("Quebec City", "Quebec", "Quebec", "Canada"), "Calgary Alta", "Edmonton Alta",
    "Winnipeg Man",
]

ELSEWHERE = [
    # The Dawson without daylight saving is Dawson Creek in British Columbia.
    ("Dawson", "Dawson Creek", "British Columbia", "Canada"),
    ("Halifax", "Halifax", "Nova Scotia", "Canada"),
    ("Medicine Hat", "Medicine Hat", "Alberta", "Canada"),
    ("Regina", "Regina", "Saskatchewan", "Canada"),
    ("Saskatoon", "Saskatoon", "Saskatchewan", "Canada"),
    ("Thunder Bay", "Thunder Bay", "Ontario", "Canada"),
    ("Windsor", "Windsor", "Ontario", "Canada"),
    ("London", "London", None, "United Kingdom"),
    ("Birmingham", "Birmingham", None, "United Kingdom"),
    ("Liverpool", "Liverpool", None, "United Kingdom"),
    ("Glasgow", "Glasgow", None, "United Kingdom"),
    ("Dublin", "Dublin", None, "Ireland"),
    ("Belfast", "Belfast", None, "United Kingdom"),
    ("Sydney", "Sydney", None, "Australia"),
    ("Melbourne", "Melbourne", None, "Australia"),
    ("Adelaide", "Adelaide", None, "Australia"),
    ("Alice Springs", "Alice Springs", None, "Australia"),
    ("Brisbane", "Brisbane", None, "Australia"),
    ("Canberra", "Canberra", None, "Australia"),
    ("Darwin", "Darwin", None, "Australia"),
    ("Hobart", "Hobart", None, "Australia"),
    ("Perth", "Perth", None, "Australia"),
    ("Auckland", "Auckland", None, "New Zealand"),
    ("Christchurch", "Christchurch", None, "New Zealand"),
    ("Wellington", "Wellington", None, "New Zealand"),
    ("Berlin", "Berlin", None, "Germany"),
    ("Hamburg", "Hamburg", None, "Germany"),
    ("Frankfurt", "Frankfurt", None, "Germany"),
    ("Munich", "Munich", None, "Germany"),
    ("Paris", "Paris", None, "France"),
    ("Lyon", "Lyon", None, "France"),
    ("Marseille", "Marseille", None, "France"),
    ("Amsterdam", "Amsterdam", None, "Netherlands"),
    ("Brussels", "Brussels", None, "Belgium"),
    ("Geneva", "Geneva", None, "Switzerland"),
    ("Zurich", "Z\u00fcrich", None, "Switzerland"),
    ("Vienna", "Vienna", None, "Austria"),
    ("Prague", "Prague", None, "Czechia"),
    ("Warsaw", "Warsaw", None, "Poland"),
    ("Budapest", "Budapest", None, "Hungary"),
    ("Rome", "Rome", None, "Italy"),
    ("Milan", "Milan", None, "Italy"),
    ("Naples", "Naples", None, "Italy"),
    ("Venice", "Venice", None, "Italy"),
    ("Madrid", "Madrid", None, "Spain"),
    ("Barcelona", "Barcelona", None, "Spain"),
    ("Lisbon", "Lisbon", None, "Portugal"),
    ("Stockholm", "Stockholm", None, "Sweden"),
    ("Copenhagen", "Copenhagen", None, "Denmark"),
    ("Helsinki", "Helsinki", None, "Finland"),
    ("Oslo", "Oslo", None, "Norway"),
    ("Reykjavik", "Reykjavik", None, "Iceland"),
    ("Moscow", "Moscow", None, "Russia"),
    ("Leningrad", "St. Petersburg", None, "Russia"),
    ("Riga", "Riga", None, "Latvia"),
    ("Tashkent", "Tashkent", None, "Uzbekistan"),
    ("Vladivostok", "Vladivostok", None, "Russia"),
    ("Belgrade", "Belgrade", None, "Yugoslavia"),
    ("Sofia", "Sofia", None, "Bulgaria"),
    ("Bucharest", "Bucharest", None, "Romania"),
    ("Athens", "Athens", None, "Greece"),
    ("Istanbul", "Istanbul", None, "Turkey"),
    ("Jerusalem", "Jerusalem", None, "Israel"),
    ("Tel Aviv", "Tel Aviv", None, "Israel"),
    "Bethlehem",
    "Nazareth",
    ("Beirut", "Beirut", None, "Lebanon"),
    ("Damascus", "Damascus", None, "Syria"),
    ("Cairo", "Cairo", None, "Egypt"),
    ("Baghdad", "Baghdad", None, "Iraq"),
    ("Kuwait City", "Kuwait City", None, "Kuwait"),
    ("Dhahran", "Dhahran", None, "Saudi Arabia"),
    ("Riyadh", "Riyadh", None, "Saudi Arabia"),
    "Mecca",
    "Medina",
    ("Teheran", "Tehran", None, "Iran"),
    ("Kabul", "Kabul", None, "Afghanistan"),
    ("Karachi", "Karachi", None, "Pakistan"),
    ("Bombay", "Mumbai", None, "India"),
    ("Calcutta", "Kolkata", None, "India"),
    ("Delhi", "New Delhi", None, "India"),
    ("Rangoon", "Rangoon", None, "Myanmar"),
    ("Bangkok", "Bangkok", None, "Thailand"),
    "Hanoi",
    "HoChi Minh City",
    ("Singapore", "Singapore", None, "Singapore"),
    ("Djarkta", "Jakarta", None, "Indonesia"),
    ("Beijing", "Beijing", None, "China"),
    ("Shanghai", "Shanghai", None, "China"),
    ("Hong Kong", "Hong Kong", None, "China"),
    ("Manila", "Manila", None, "Philippines"),
    ("Seoul", "Seoul", None, "South Korea"),
    ("Tokyo", "Tokyo", None, "Japan"),
    "Hiroshima",
    ("Nagasaki", "Nagasaki", None, "Japan"),
    ("Tripoli", "Tripoli", None, "Libya"),
    ("Algiers", "Algiers", None, "Algeria"),
    ("Casablanca", "Casablanca", None, "Morocco"),
    ("Lagos", "Lagos", None, "Nigeria"),
    ("Nairobi", "Nairobi", None, "Kenya"),
    ("Dar es Salaam", "Dar es Salaam", None, "Tanzania"),
    ("Johannesburg", "Johannesburg", None, "South Africa"),
    ("Bogota", "Bogot\u00e1", None, "Colombia"),
    ("Caracas", "Caracas", None, "Venezuela"),
    ("Quito", "Quito", None, "Ecuador"),
    ("Lima", "Lima", None, "Peru"),
    ("Santiago", "Santiago", None, "Chile"),
    ("Buenos Aires", "Buenos Aires", None, "Argentina"),
    ("Sao Paolo", "S\u00e3o Paulo", None, "Brazil"),
    ("Rio de Janeiro", "Rio de Janeiro", None, "Brazil"),
    ("Panama City", "Panama City", None, "Panama"),
    ("Managua", "Managua", None, "Nicaragua"),
    ("San Salvador", "San Salvador", None, "El Salvador"),
    ("Mexico City", "Mexico City", None, "Mexico"),
    ("Havana", "Havana", None, "Cuba"),
    ("Nassau", "Nassau", None, "Bahamas"),
    "North Pole",
    "South Pole",
    "Equator",
]

# Places the database lacks: latitude (degrees, arc-minutes, N/S), longitude (degrees,
# arc-minutes, E/W) and the standard zone in hours east of Greenwich, from common gazetteers.
FIXED = {
    "Key West FL": ((24, 33, "N"), (81, 47, "W"), -5),
    "Bethlehem": ((31, 42, "N"), (35, 12, "E"), 2),
    "Nazareth": ((32, 42, "N"), (35, 18, "E"), 2),
    "Mecca": ((21, 25, "N"), (39, 49, "E"), 3),
    "Medina": ((24, 28, "N"), (39, 36, "E"), 3),
    "Hanoi": ((21, 2, "N"), (105, 51, "E"), 7),
    "HoChi Minh City": ((10, 47, "N"), (106, 42, "E"), 7),
    "Hiroshima": ((34, 24, "N"), (132, 27, "E"), 9),
    "North Pole": ((90, 0, "N"), (0, 0, "E"), 0),
    "South Pole": ((90, 0, "S"), (0, 0, "E"), 0),
    "Equator": ((0, 0, "N"), (0, 0, "E"), 0),
}

# Standard zones (hours east) where the database's differs from the clock the place keeps.
ZONE_OVERRIDE = {
    "Dawson": -7,  # Dawson Creek keeps mountain standard time all year
    "El Paso TX": -7,  # mountain time, as west Texas keeps it (the database says central)
    "Evansville IN": -6,  # south-western Indiana keeps central time
    "Pensacola FL": -6,  # the Florida panhandle west of the Apalachicola keeps central time
    "San Juan PR": -4,  # Atlantic standard time all year
}

# Places whose database coordinates are coarse (Hong Kong lay a degree out, in the sea; Rio
# de Janeiro 0.6 degree inland): the city centre from common gazetteers, as in FIXED. The
# zone still comes from the database.
COORDINATE_OVERRIDE = {
    "Hong Kong": ((22, 17, "N"), (114, 10, "E")),
    "Rio de Janeiro": ((22, 54, "S"), (43, 12, "W")),
}

# Every place's zone is compared with the band of longitudes its zone stands for (15 degrees
# an hour, 7.5 degrees either side). A place outside its band is an outlier: either its zone
# is wrong (correct it in ZONE_OVERRIDE) or its clock really is set that far from the sun,
# and it is listed here after review, with the reason. The generator fails on an outlier that
# is not listed, and on a listed place that is no longer one.
ZONE_BAND_HALF_WIDTH = 0.5  # hours
ZONE_BAND_REVIEWED = {
    "Eastern time reaches west past 82.5 W (Ohio, Michigan, Indiana, Kentucky, Tennessee, "
    "Georgia, Florida, Ontario)": {
        "Ann Arbor MI", "Atlanta GA", "Chattanooga TN", "Cincinnati OH", "Columbus OH",
        "Detroit MI", "Fort Wayne IN", "Grand Rapids MI", "Indianapolis IN", "Kalamazoo MI",
        "Knoxville TN", "Lansing MI", "Lexington KY", "Louisville KY", "South Bend IN",
        "Tallahassee FL", "Thunder Bay", "Toledo OH", "Windsor",
    },
    "Central time reaches west past 97.5 W (Texas, Oklahoma, North Dakota, Mexico)": {
        "Amarillo TX", "Austin TX", "Bismarck ND", "Mexico City", "OklahomaCity OK",
        "San Antonio TX",
    },
    "Saskatchewan keeps central standard time all year": {"Regina", "Saskatoon"},
    "Mountain time reaches west past 112.5 W (Alberta, Idaho, north-east British Columbia)": {
        "Boise ID", "Calgary Alta", "Dawson", "Edmonton Alta",
    },
    "Alaska keeps one zone from 130 W to 168 W": {"Anchorage AK", "Fairbanks AK", "Nome AK"},
    "Hawaii lies just west of its band": {"Honolulu HI"},
    "Chile and Argentina keep a zone an hour east of their band": {
        "Buenos Aires", "La Silla Chile", "Santiago",
    },
    "Central European time reaches west to Spain, France, the Low Countries, Switzerland, "
    "Algeria and Nigeria": {
        "Algiers", "Amsterdam", "Barcelona", "Brussels", "Geneva", "Lagos", "Lyon", "Madrid",
        "Marseille", "Paris",
    },
    "Greenwich time reaches west to Portugal, Morocco and Iceland": {
        "Casablanca", "Lisbon", "Reykjavik",
    },
    "Moscow time reaches west to St. Petersburg": {"Leningrad"},
    "East Africa time reaches west to Kenya": {"Nairobi"},
    "Pakistan, India, Korea and the Russian Far East keep zones east of their bands": {
        "Bombay", "Karachi", "Seoul", "Vladivostok",
    },
    "Singapore keeps the zone of its eastern neighbours": {"Singapore"},
    "Australian central time reaches west past 127.5 E": {"Alice Springs", "Darwin"},
}

# Records the program has always carried, kept exactly: (word 0, latitude, longitude).
PINNED = {
    "Fort Wayne IN": (0x000A, 2464, 5108),
    "Honolulu HI": (0x0014, 1278, 9472),
    "London": (0x0040, 3090, 10),
    "Sydney": (0x00DC, 2035, 12530),
    "Adelaide": (0x00DD, 2096, 13284),
    "Berlin": (0x006E, 3152, 20795),
    "Bombay": (0x0025, 1136, 17229),
    "Djarkta": (0x00A2, 368, 15195),
    "North Pole": (0x0000, 5400, 0),
    "South Pole": (0x0080, 5400, 0),
    "Equator": (0x0000, 0, 0),
}

HALF_HOUR = {"Adelaide", "Alice Springs", "Darwin", "Teheran", "Kabul", "Bombay", "Calcutta",
             "Delhi", "Rangoon"}

NO_DAYLIGHT_SAVING = {
    "Fort Wayne IN", "Honolulu HI", "Indianapolis IN", "Phoenix AZ", "San Juan PR",
    "South Bend IN", "Tucson AZ", "Dawson", "Regina", "Dhahran", "Riyadh", "Mecca", "Medina",
    "Karachi", "Bombay", "Calcutta", "Delhi", "Rangoon", "Bangkok", "Hanoi", "HoChi Minh City",
    "Singapore", "Djarkta", "Manila", "Lagos", "Nairobi", "Dar es Salaam", "Bogota", "Caracas",
    "Quito", "Lima", "Panama City", "Managua", "San Salvador", "Mexico City", "Havana", "Nassau",
    "North Pole", "South Pole", "Equator",
}

PAGE_SWITCHES = {119: "More Locations", 239: "US and Canada"}
PAGE_SWITCH_RECORD = (0x0040, 0, 0)

HALF_HOUR_BIT = 0x01
DAYLIGHT_SAVING_BIT = 0x40
SOUTH_BIT = 0x80
MINUTES_IN_CIRCLE = 21600
MAX_NAME_LENGTH = 15


def fail(message):
    sys.exit("gen_places: " + message)


def lookup_key(entry):
    """(shown name, database name, province or None, country) for a database place."""
    if isinstance(entry, tuple):
        return entry
    name, _, code = entry.rpartition(" ")
    if code not in STATES:
        fail("no state or province code in %r" % entry)
    return entry, name, STATES[code], "Canada" if code in CANADIAN else "USA"


def parse_angle(text):
    """Signed arc-seconds from a database angle such as '-0\u00b0 07\' 00"'."""
    match = re.fullmatch(r"\s*([+-]?)\s*(\d+)\u00b0\s*(\d+)'\s*(\d+)\"\s*", text)
    if not match:
        fail("cannot read the angle %r" % text)
    sign, degrees, minutes, seconds = match.groups()
    value = int(degrees) * 3600 + int(minutes) * 60 + int(seconds)
    return -value if sign == "-" else value


def nearest_minute(arcseconds):
    """Whole arc-minutes, halves rounded away from zero."""
    magnitude = (abs(arcseconds) + 30) // 60
    return -magnitude if arcseconds < 0 else magnitude


class CityDatabase:
    def __init__(self, path):
        uri = "file:%s?mode=ro" % require_input(path)
        connection = sqlite3.connect(uri, uri=True)
        self.rows = list(connection.execute(
            "SELECT Name, Province, Country, Latitude, Longitude, TZ FROM city ORDER BY id"))
        connection.close()

    def find(self, name, province, country):
        found = [r for r in self.rows if r[0] == name and r[2] == country
                 and (province is None or r[1] == province)]
        if len(found) != 1:
            fail("%d database rows for %s, %s, %s" % (len(found), name, province, country))
        _, _, _, latitude, longitude, zone = found[0]
        return nearest_minute(parse_angle(latitude)), nearest_minute(parse_angle(longitude)), zone


def signed_minutes(latitude, longitude):
    """Signed arc-minutes (north, east) from (degrees, arc-minutes, N/S) and (..., E/W)."""
    (lat_d, lat_m, ns), (lon_d, lon_m, ew) = latitude, longitude
    north = lat_d * 60 + lat_m
    east = lon_d * 60 + lon_m
    return (-north if ns == "S" else north), (-east if ew == "W" else east)


def fixed_place(name):
    latitude, longitude, zone = FIXED[name]
    return signed_minutes(latitude, longitude) + (zone,)


def corrected_coordinates(name):
    return signed_minutes(*COORDINATE_OVERRIDE[name])


def zone_offset_hours(word0, west):
    """How far a record's zone is set from its longitude's mean solar time: the zone less the
    longitude in hours (15 degrees an hour), folded into -12..12 so that a zone of 12 hours
    east and one of 12 west count as one. Within ZONE_BAND_HALF_WIDTH the place lies in its
    zone's band."""
    half_hours_east = -(word0 & 0x3F) % 48
    if half_hours_east >= 24:
        half_hours_east -= 48
    east_hours = -west / 60.0 / 15.0
    return (half_hours_east / 2.0 - east_hours + 12.0) % 24.0 - 12.0


def zone_band_outliers(places):
    """The names of the places (name, (word 0, latitude, longitude west)) that lie outside
    the longitude band of their zone."""
    return {name for name, (word0, _, west) in places
            if abs(zone_offset_hours(word0, west)) > ZONE_BAND_HALF_WIDTH}


def check_zone_bands(places, reviewed):
    """Fails on an outlier that is not reviewed and on a reviewed place that is no outlier."""
    listed = set().union(*reviewed.values()) if reviewed else set()
    outliers = zone_band_outliers(places)
    unreviewed = sorted(outliers - listed)
    if unreviewed:
        fail("zones outside their longitude band, to review: %s (correct the zone in "
             "ZONE_OVERRIDE, or list the place in ZONE_BAND_REVIEWED with its reason)"
             % ", ".join(unreviewed))
    stale = sorted(listed - outliers)
    if stale:
        fail("reviewed as outside their zone's band but now inside it: %s" % ", ".join(stale))


def record(name, latitude, east_longitude, zone_east):
    """The three words of a place from signed latitude, east longitude (arc-minutes) and the
    standard zone in hours east of Greenwich."""
    zone_east = ZONE_OVERRIDE.get(name, zone_east)
    half_hours = int(round(zone_east * 2))
    if half_hours != zone_east * 2:
        fail("zone %r of %s is not a whole half hour" % (zone_east, name))
    if (half_hours % 2 == 1) != (name in HALF_HOUR):
        fail("the half-hour zone of %s disagrees with the list" % name)
    word0 = (-half_hours) % 48
    if name not in NO_DAYLIGHT_SAVING:
        word0 |= DAYLIGHT_SAVING_BIT
    if latitude < 0:
        word0 |= SOUTH_BIT
    west = (-east_longitude) % MINUTES_IN_CIRCLE
    return word0, abs(latitude), west


def build():
    database = CityDatabase(CITY_DB)
    entries = [(lookup_key(e)[0], e) for e in USER_PLACES + NORTH_AMERICA]
    entries.insert(119, (PAGE_SWITCHES[119], None))
    entries += [(e if isinstance(e, str) else e[0], e) for e in ELSEWHERE]
    entries.append((PAGE_SWITCHES[239], None))
    if len(entries) != 240:
        fail("expected 240 places, have %d" % len(entries))
    if [entries[i][0] for i in PAGE_SWITCHES] != list(PAGE_SWITCHES.values()):
        fail("the page switches are out of place")

    places = []
    for index, (name, entry) in enumerate(entries):
        if len(name) > MAX_NAME_LENGTH:
            fail("%r is longer than %d characters" % (name, MAX_NAME_LENGTH))
        if entry is None:
            words = PAGE_SWITCH_RECORD
        elif isinstance(entry, str) and entry in FIXED:
            words = record(name, *fixed_place(entry))
        else:
            found = database.find(*lookup_key(entry)[1:])
            if name in COORDINATE_OVERRIDE:
                found = corrected_coordinates(name) + found[2:]
            words = record(name, *found)
        if name in PINNED:
            pinned = PINNED[name]
            if pinned[0] != words[0] or max(abs(p - w) for p, w in zip(pinned[1:], words[1:])) > 30:
                fail("pinned %s %s is far from the computed %s" % (name, pinned, words))
            words = pinned
        places.append((index, name, words))

    used = {name for _, name, _ in places}
    reviewed = set().union(*ZONE_BAND_REVIEWED.values())
    for group in (FIXED, PINNED, HALF_HOUR, NO_DAYLIGHT_SAVING, ZONE_OVERRIDE,
                  COORDINATE_OVERRIDE, reviewed):
        stray = set(group) - used
        if stray:
            fail("names not in the list: %s" % sorted(stray))
    check_zone_bands([(name, words) for index, name, words in places
                      if index not in PAGE_SWITCHES], ZONE_BAND_REVIEWED)
    return places


def render():
    places = build()
    out = [banner(SCRIPT, [("kstars-data usr/share/kstars/citydb.sqlite", CITY_DB)])]
    out.append('#include "catalog/locations.hpp"\n\nnamespace caelorim {\n\n')
    out.append("// Entries 0-2 are the user's own places, 16-byte buffers.\n")
    out.append("const char LocationNames[kLocationCount][kLocationNameSize] = {\n")
    for index, name, _ in places:
        out.append("    %s,  // %d\n" % (c_string(name), index))
    out.append("};\n\n")
    out.append("// Word 0: bit 0 half hour, bits 1-5 zone hours (12 and above east), bit 6 daylight\n")
    out.append("// saving, bit 7 south. Word 1: latitude, word 2: longitude west, in arc-minutes.\n")
    out.append("const LocationRecord LocationRecords[kLocationCount] = {\n")
    for index, name, (word0, latitude, west) in places:
        out.append("    {0x%04X, %d, %d},  // %d %s\n" % (word0, latitude, west, index, name))
    out.append("};\n\n}  // namespace caelorim\n")
    return "".join(out)


def main(argv):
    write_generated(output_root(argv), "places.cpp", render())


if __name__ == "__main__":
    main(sys.argv)
