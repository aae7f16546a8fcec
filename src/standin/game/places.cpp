/*
 * Checks coordinates and measures the distance between two of them with the haversine formula on a
 * sphere. Angles go in as degrees and the result is in metres. MetresBetween takes its figures as
 * given and does not call IsPlace.
 */
#include "standin/game/places.h"

#include <algorithm>
#include <cmath>

namespace varnex::standin {

bool IsPlace(double latitude, double longitude) {
  return std::abs(latitude) <= 90 && std::abs(longitude) <= 180;
}

double MetresBetween(double latitude1, double longitude1, double latitude2, double longitude2) {
  constexpr double kRadians = 3.14159265358979323846 / 180;
  const double dLatitude = (latitude2 - latitude1) * kRadians;
  const double dLongitude = (longitude2 - longitude1) * kRadians;
  const double a = std::pow(std::sin(dLatitude / 2), 2) + std::cos(latitude1 * kRadians) *
                                                              std::cos(latitude2 * kRadians) *
                                                              std::pow(std::sin(dLongitude / 2), 2);
  // Rounding can lift the root just above 1 for points on opposite sides of the globe, where asin
  // would give NaN.
  return 2 * kEarthMetres * std::asin(std::min(1.0, std::sqrt(a)));
}

}  // namespace varnex::standin
