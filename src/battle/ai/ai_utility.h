#pragma once

#include "engine/nav/navigation.h"

namespace varnex {

// TODO(battle/ai): the other helpers.
namespace AcAIUtility {

// The length of a walk between the nearest points of the navigation mesh.
inline bool TryGetDistanceByNavMesh(Vec3 source, Vec3 target, NavPath& path, float& distance,
                                    int areaMask, bool isAllowCompletePathOnly,
                                    float sampleRadius) {
  const std::optional<Vec3> from = Navigation::SamplePosition(source, sampleRadius, areaMask);
  const std::optional<Vec3> to = Navigation::SamplePosition(target, sampleRadius, areaMask);
  if (!from || !to || !Navigation::FindPath(*from, *to, areaMask, path)) return false;
  distance = path.Length();
  return !isAllowCompletePathOnly || path.status == NavPathStatus::Complete;
}

}  // namespace AcAIUtility

}  // namespace varnex
