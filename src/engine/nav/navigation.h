#pragma once

#include <optional>

#include "engine/nav/nav_types.h"

// Questions about the mesh of the enabled NavSurface. Without one nothing is found.
namespace varnex::Navigation {

// The nearest point of the mesh within the radius.
std::optional<Vec3> SamplePosition(Vec3 point, float radius, NavAreaMask areas = kAllNavAreas);

// Fills `path` at once. Returns false, leaving it invalid, when either end is far from the mesh.
bool FindPath(Vec3 from, Vec3 to, NavAreaMask areas, NavPath& path);

// Changes whenever an answer given before may no longer hold.
int Revision();

}  // namespace varnex::Navigation
