#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace varnex {

// The kinds of ground. Nothing walks on `Blocked`.
VARNEX_ENUM(NavArea, Walkable, Jump, Fly, Blocked);

// One bit for each area that a path may use.
using NavAreaMask = int32_t;
constexpr NavAreaMask kAllNavAreas = -1;

constexpr NavAreaMask MaskOf(NavArea area) { return 1 << static_cast<int>(area); }

enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPath {
  NavPathStatus status = NavPathStatus::Invalid;
  // From the start to the end. A partial path ends at the nearest place that can be reached.
  std::vector<Vec3> corners;

  float Length() const;
};

}  // namespace varnex
