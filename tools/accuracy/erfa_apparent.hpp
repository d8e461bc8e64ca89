// ERFA's own apparent place of the Sun, the Moon and a planet as seen from a place on the
// Earth, through its full chain: the IAU 2006/2000A precession-nutation, the CIO locator
// series and the Earth rotation angle (eraApco), light-time, light deflection and aberration
// from the observer's own velocity (eraAtciq), and the observed azimuth and zenith distance
// without refraction (eraAtioq). Shared by the tests and the accuracy table, which hold the
// precise chart to it.
#pragma once
#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace caelorim::reference {

struct Observed {
  double azimuth = 0.0;   // radians, from north through east
  double altitude = 0.0;  // radians
};

// ERFA's planet number for the chart's body number (0 Sun, 1 Mercury, 2 Venus, 4 Mars ..
// 8 Neptune, 10 Moon).
inline int ErfaPlanet(int body) {
  return body;
}

// The body (chart numbering) at terrestrial time tt and universal time ut (days from
// J2000.0) from the place at latitude and east longitude (radians), on the ellipsoid.
inline Observed ApparentPlace(int body, double tt, double ut, double latitude, double east) {
  double rnpb[3][3], x, y, h[2][3], b[2][3];
  eraPnm06a(ERFA_DJ00, tt, rnpb);
  eraBpn2xy(rnpb, &x, &y);
  const double s = eraS06(ERFA_DJ00, tt, x, y);
  eraEpv00(ERFA_DJ00, tt, h, b);
  eraASTROM astrom;
  eraApco(ERFA_DJ00, tt, b, h[0], x, y, s, eraEra00(ERFA_DJ00, ut), east, latitude, 0.0, 0.0, 0.0,
          0.0, 0.0, 0.0, &astrom);
  double p[3];
  if (body == 10) {
    double moon[2][3];
    eraMoon98(ERFA_DJ00, tt, moon);
    for (int i = 0; i < 3; ++i) p[i] = moon[0][i] - (astrom.eb[i] - b[0][i]);
  } else {
    double lightTime = 0.0;
    for (int round = 0; round < 4; ++round) {
      double planet[2][3] = {{0, 0, 0}, {0, 0, 0}};
      if (body != 0) eraPlan94(ERFA_DJ00, tt - lightTime, ErfaPlanet(body), planet);
      for (int i = 0; i < 3; ++i) p[i] = b[0][i] - h[0][i] + planet[0][i] - astrom.eb[i];
      lightTime = eraPm(p) / ERFA_DC;
    }
  }
  double ra, dec, ri, di, aob, zob, hob, dob, rob;
  eraC2s(p, &ra, &dec);
  eraAtciq(ra, dec, 0.0, 0.0, 0.0, 0.0, &astrom, &ri, &di);
  eraAtioq(ri, di, &astrom, &aob, &zob, &hob, &dob, &rob);
  return Observed{aob, ERFA_DPI / 2 - zob};
}

// The angle between two observed places, radians.
inline double Separation(const Observed& a, const Observed& b) {
  return eraSeps(a.azimuth, a.altitude, b.azimuth, b.altitude);
}

}  // namespace caelorim::reference
