#pragma once

// Places on the globe, as the devices give them: latitude and longitude in degrees.

namespace varnex::standin {

inline constexpr double kEarthMetres = 6'371'000;

// Whether the two figures can be a latitude and a longitude.
bool IsPlace(double latitude, double longitude);

// Along the globe, so across longitude 180 where that is the shorter way, and with a degree of
// longitude the shorter the nearer a pole.
double MetresBetween(double latitude1, double longitude1, double latitude2, double longitude2);

}  // namespace varnex::standin
