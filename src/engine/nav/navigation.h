#pragma once

#include <optional>

#include "engine/nav/nav_types.h"

// Questions about the mesh of the enabled NavSurface. Without one nothing is found.
namespace varnex::Navigation {

// The nearest point of the mesh within the radius.
std::optional<Vec3> SamplePosition(Vec3 point, float radius, NavAreaMask areas = kAllNavAreas);

// Fills `path` at once. Returns false, leaving it invalid, when either end is far from the mesh,
// or when its ends on the mesh lie too far apart for a complete path of at most `longest`; the
// search, most of the cost, is then left out.
bool FindPath(Vec3 from, Vec3 to, NavAreaMask areas, NavPath& path, float longest = kInfinity);

// Changes whenever an answer given before may no longer hold.
int Revision();

}  // namespace varnex::Navigation
