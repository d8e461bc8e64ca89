/*
 * Pairs each of the four Milky Way contour point arrays with its point count.
 */
#include "catalog/sky_tables.hpp"

namespace caelorim {

const SkyPolyline MilkyWayContours[4] = {
    {MilkyWayContour1, kMilkyWayContour1Points},
    {MilkyWayContour2, kMilkyWayContour2Points},
    {MilkyWayContour3, kMilkyWayContour3Points},
    {MilkyWayContour4, kMilkyWayContour4Points},
};

}  // namespace caelorim
