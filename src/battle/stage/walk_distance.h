#pragma once

#include "engine/nav/nav_types.h"

namespace varnex::AcAIUtility {

// How far from the navigation mesh the ends of a walk may lie.
inline constexpr float kSampleRadius = 3;

// The length of a walk; 0 if there is none. One that stops short, if it is allowed, counts as a
// hundred times the straight line. A walk is measured once a frame on the mesh as it is, however
// many bots and heroes ask for it.
bool TryGetDistanceByNavMesh(Vec3 source, Vec3 target, NavPath& path, float& distance, int areaMask,
                             bool isAllowCompletePathOnly, float sampleRadius = kSampleRadius);
// The same where only a walk of at most `range` counts: false also for a longer one, which is not
// always measured then.
bool TryGetDistanceWithin(Vec3 source, Vec3 target, float range, NavPath& path, float& distance,
                          int areaMask, bool isAllowCompletePathOnly);

}  // namespace varnex::AcAIUtility
