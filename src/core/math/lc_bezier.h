#pragma once

#include "engine/base/math.h"

namespace varnex {

// A cubic Bézier segment from p0 to p3. The handles p1 and p2 are offsets from p0 and p3.
struct LcBezier {
  Vec3 p0;
  Vec3 p1;
  Vec3 p2;
  Vec3 p3;

  void SetPoint(Vec3 start, Vec3 startHandle, Vec3 endHandle, Vec3 end) {
    *this = {start, startHandle, endHandle, end};
  }

  // 0 at p0 and 1 at p3; not limited to that range.
  Vec3 GetPointAtTime(float t) const {
    const Vec3 linear = 3.0f * p1;
    const Vec3 quadratic = 3.0f * ((p3 + p2) - (p0 + p1)) - linear;
    const Vec3 cubic = p3 - p0 - linear - quadratic;
    return p0 + cubic * (t * t * t) + quadratic * (t * t) + linear * t;
  }
};

}  // namespace varnex
