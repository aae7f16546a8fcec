/*
 * Derives a camera's axes, position and six clip planes once from its matrices, so that Sees needs
 * only dot products.
 */
#include "engine/render/view.h"

namespace varnex {

View::View(const Mat4& view, const Mat4& projection)
    : viewProjection(projection * view), unitHeight(2 / projection[1][1]) {
  const Mat4 toWorld = glm::inverse(view);
  right = toWorld[0];
  up = toWorld[1];
  forward = toWorld[2];
  position = toWorld[3];
  const Mat4 rows = glm::transpose(viewProjection);
  // Clip space keeps -w <= x <= w, so rows[3] + rows[0] is the plane where x + w is 0; y and z
  // follow suit.
  planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
            rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

// Tests the box corner furthest along each plane's normal. A box is rejected only when it lies
// wholly behind one plane, so one near a corner of the view may pass though it is outside.
bool View::Sees(const Bounds& bounds) const {
  return std::ranges::all_of(planes, [&](const Vec4& plane) {
    const Vec3 normal(plane);
    return glm::dot(normal, bounds.center) + glm::dot(glm::abs(normal), bounds.Extents()) +
               plane.w >=
           0;
  });
}

}  // namespace varnex
