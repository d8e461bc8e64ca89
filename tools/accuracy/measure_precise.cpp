// Measures the precise sky (--sky=precise) against ERFA's full apparent-place chain (see
// erfa_apparent.hpp) and prints Markdown tables: per body and century from 1800 to 2200,
// sampled as the other accuracy tables; per millennium over the calendar; and the moved
// catalogue against starpm over ten millennia. Built and run by tools/accuracy_table
// --precise.
#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "astro/precise_sky.hpp"
#include "astro/sky_time.hpp"
#include "astro/star_motion.hpp"
#include "astro/view.hpp"
#include "catalog/star_motions.hpp"
#include "erfa_apparent.hpp"

namespace {

using namespace caelorim;

// ERFA's factor from arcseconds to radians; errors are divided by it so they print in arcseconds.
constexpr double kArcsecond = ERFA_DAS2R;
// The view takes a west longitude in degrees; ApparentPlace is given its negation in radians as an
// east longitude.
constexpr double kLatitude = 51.4769, kWestLongitude = 0.0005;  // Greenwich

struct Body {
  int number;
  const char* name;
};
// Table rows follow this order, and out[k] in Errors is indexed by it rather than by the chart's
// body numbers.
constexpr Body kBodies[] = {{kSun, "Sun"},       {kMoon, "Moon"},     {kMercury, "Mercury"},
                            {kVenus, "Venus"},   {kMars, "Mars"},     {kJupiter, "Jupiter"},
                            {kSaturn, "Saturn"}, {kUranus, "Uranus"}, {kNeptune, "Neptune"}};
constexpr int kBodyTypes = sizeof kBodies / sizeof kBodies[0];

// The error of each body at the instant jd (universal time), arcseconds: the chart's drawn
// vector in its own horizon frame against ERFA's observed place without refraction.
void Errors(double jd, double out[kBodyTypes]) {
  // The Julian date is split into the fields SkyTime takes, with month and day counted from 0 and
  // the day fraction turned into an hour and fractional minutes: fd 0.6 is 864 minutes, giving
  // hour 14 and 24.0 minutes.
  int y, m, d;
  double fd;
  eraJd2cal(jd, 0.0, &y, &m, &d, &fd);
  const double minutes = fd * 1440.0;
  const int hour = static_cast<int>(minutes / 60.0);
  SkyTime t{static_cast<int16_t>(y), static_cast<int16_t>(m - 1), static_cast<int16_t>(d - 1),
            static_cast<int16_t>(hour), static_cast<float>(minutes - hour * 60.0)};
  // Only the latitude, longitude and daylight-saving rule are set; the other view inputs are left
  // as constructed.
  ViewInputs in;
  in.Latitude = static_cast<float>(kLatitude);
  in.place.Longitude = static_cast<float>(kWestLongitude);
  in.place.DstRule = 0;
  TimeValues values;
  ViewFrame frame;
  ViewBasis basis;
  PreciseView precise;
  // The precise sky filled here supplies the TtDays and UtDays passed to ERFA, so both sides are
  // evaluated at the same instant on the same time scales.
  ComputeView(t, values, frame, basis, in, true, 2, &precise);
  for (int k = 0; k < kBodyTypes; ++k) {
    const SkyVector v = PreciseBodyVector(precise.sky, kBodies[k].number);
    // The fixed-point vector is projected on the frame's zenith, north and east axes and scaled by
    // 32760. Azimuth is then atan2(east, north), from north through east as in Observed, and
    // altitude is the angle above the horizon plane.
    const auto dot = [&v](const Vec3f& a) {
      return (v.X * double(a.x) + v.Y * double(a.y) + v.Z * double(a.z)) / 32760.0;
    };
    const double up = dot(frame.zenith), north = dot(frame.northPoint), east = dot(frame.eastPoint);
    const reference::Observed ours{std::atan2(east, north),
                                   std::atan2(up, std::hypot(north, east))};
    const reference::Observed erfa =
        reference::ApparentPlace(kBodies[k].number, precise.sky.TtDays, precise.sky.UtDays,
                                 kLatitude * ERFA_DD2R, -kWestLongitude * ERFA_DD2R);
    // The error is a great-circle angle, so an azimuth difference counts for less the nearer the
    // body is to the zenith.
    out[k] = reference::Separation(ours, erfa) / kArcsecond;
  }
}

// For an even count this takes the upper of the two middle elements, and an empty sample gives 0.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

struct Span {
  const char* label;
  double from, to;  // years, [from, to)
};

// Each span is sampled from 0.1 day after its start in steps of step days, with years turned into
// days by ERFA's 365.25-day Julian year. One row per body then prints the median and maximum error
// in arcseconds.
void Table(const char* title, const Span* spans, int count, double step) {
  std::vector<std::vector<std::vector<double>>> samples(
      count, std::vector<std::vector<double>>(kBodyTypes));
  for (int s = 0; s < count; ++s) {
    const double jd0 = ERFA_DJ00 + (spans[s].from - 2000.0) * ERFA_DJY;
    const double jd1 = ERFA_DJ00 + (spans[s].to - 2000.0) * ERFA_DJY;
    for (double jd = jd0 + 0.1; jd < jd1; jd += step) {
      double e[kBodyTypes];
      Errors(jd, e);
      for (int k = 0; k < kBodyTypes; ++k) samples[s][k].push_back(e[k]);
    }
  }
  std::printf("%s\n\n| Body |", title);
  for (int s = 0; s < count; ++s) std::printf(" %s |", spans[s].label);
  std::printf("\n|---|");
  for (int s = 0; s < count; ++s) std::printf("---|");
  std::printf("\n");
  for (int k = 0; k < kBodyTypes; ++k) {
    std::printf("| %s |", kBodies[k].name);
    for (int s = 0; s < count; ++s) {
      const std::vector<double>& v = samples[s][k];
      std::printf(" %.1f / %.1f |", Median(v), *std::max_element(v.begin(), v.end()));
    }
    std::printf("\n");
  }
  std::printf("\n");
}

void Stars(const char* dataDir) {
  std::ifstream in(std::string(dataDir) + "/SKYMOVE.DAT", std::ios::binary);
  // The whole motion file is read into memory; StarMotionAt later takes each star's record from it
  // by rank.
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  StarCatalogue catalogue;
  std::vector<uint8_t> b8(kFirstFileBytes), b10(kSecondFileBytes);
  const std::string dirs[] = {dataDir};
  LoadStarFiles(catalogue, b8.data(), b10.data(), dirs);
  // Only the stars available at the loaded catalogue level are compared and moved.
  const int count = AvailableStars(catalogue.CatalogueLevel);
  const StarMotionTable table = MakeStarMotionTable(catalogue, count, file);
  std::printf(
      "Stars (%d) against starpm with the table's motions, arcseconds, and how far they "
      "move\n\n| Years from 2000 | median / max error | moved > 0.1 deg | > 1 deg | "
      "largest move, deg | not compared (no parallax) |\n|---|---|---|---|---|---|\n",
      count);
  // Each epoch is in years from 2000: the catalogue is moved by MoveStars, and starpm carries the
  // same star from ERFA_DJ00 to ERFA_DJ00 plus years × 365.25 days.
  for (const double years : {-10000.0, -1000.0, 1000.0, 10000.0}) {
    MovedStars moved;
    MoveStars(catalogue, table, years, moved);
    std::vector<double> errors;
    int tenth = 0, degree = 0, withoutParallax = 0;
    double largest = 0.0;
    for (int rank = 0; rank < count; ++rank) {
      const SkyVector s = StarVector(catalogue, rank);
      // The fixed-point star vector is normalised by eraPn and turned into the right ascension and
      // declination that starpm takes.
      double u[3] = {double(s.X), double(s.Y), double(s.Z)}, r, ra, dec;
      eraPn(u, &r, u);
      eraC2s(u, &ra, &dec);
      const StarMotionRecord m = StarMotionAt(file, rank);
      double ra2, dec2, pmr2, pmd2, px2, rv2, expected[3];
      // The right-ascension motion is divided by cos(dec) to give a rate of RA angle rather than
      // an angle on the sky. The parallax is divided by 10000 to give the arcseconds starpm takes,
      // and the radial velocity is 0.
      const int status =
          eraStarpm(ra, dec, m.PmRa * ERFA_DMAS2R / std::cos(dec), m.PmDec * ERFA_DMAS2R,
                    m.Parallax / 10000.0, 0.0, ERFA_DJ00, 0.0, ERFA_DJ00, years * ERFA_DJY, &ra2,
                    &dec2, &pmr2, &pmd2, &px2, &rv2);
      eraS2c(ra2, dec2, expected);
      // Without a parallax starpm puts the star 10 Mpc away and holds its speed below that of
      // light, so it hardly moves; the chart moves it by its proper motion. Not compared.
      if (status != 0) {
        ++withoutParallax;
        continue;
      }
      const SkyVector v = moved.Vectors[rank];
      double w[3] = {double(v.X), double(v.Y), double(v.Z)};
      errors.push_back(eraSepp(w, expected) / kArcsecond);
      // How far the star moved is measured from its 2000 position to starpm's, in degrees, and
      // counted against the 0.1 and 1 degree thresholds.
      const double move = eraSepp(u, expected) / ERFA_DD2R;
      tenth += move > 0.1;
      degree += move > 1.0;
      largest = std::max(largest, move);
    }
    std::printf("| %+.0f | %.1f / %.1f | %d | %d | %.2f | %d |\n", years, Median(errors),
                *std::max_element(errors.begin(), errors.end()), tenth, degree, largest,
                withoutParallax);
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  // The first argument is the data directory, "data" by default; with --stars as the second
  // argument only the star table is printed.
  const char* data = argc > 1 ? argv[1] : "data";
  if (argc > 2 && std::string(argv[2]) == "--stars") {
    Stars(data);
    return 0;
  }
  const Span centuries[] = {{"1800-2200", 1800, 2200}, {"1800s", 1800, 1900},
                            {"1900s", 1900, 2000},     {"2000s", 2000, 2100},
                            {"2100s", 2100, 2200},     {"1950-2050", 1950, 2050}};
  // Centuries are sampled every 2.73 days, as in the other accuracy tables. Millennia are sampled
  // every 73.1 days, about 27 times fewer samples per year.
  Table("Precise mode, from Greenwich (median / maximum, arcseconds)", centuries, 6, 2.73);
  const Span millennia[] = {{"-2000s", -2000, -1000}, {"-1000s", -1000, 0},  {"0s", 0, 1000},
                            {"1000s", 1000, 2000},    {"2000s", 2000, 3000}, {"3000s", 3000, 4000},
                            {"4000s", 4000, 5000}};
  Table(
      "Precise mode by millennium, against ERFA's IAU 2006 chain (median / maximum, "
      "arcseconds)",
      millennia, 7, 73.1);
  Stars(data);
  return 0;
}
