/*
 * Answers containment, overlap and ray queries for rectangles, boxes and planes, and grows or
 * transforms boxes. Box queries work on the corners derived from centre and size, and changes go
 * back through FromMinMax.
 */
#include "engine/base/geometry.h"

#include <algorithm>

namespace varnex {

bool Rect::Contains(Vec2 point) const {
  return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

// Strict comparisons mean that rectangles which only share an edge do not overlap.
bool Rect::Overlaps(const Rect& other) const {
  return other.x + other.width > x && other.x < x + width && other.y + other.height > y &&
         other.y < y + height;
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 min = glm::max(Min(), other.Min());
  // The outer max prevents negative sizes: spans 0 to 2 and 5 to 7 give a start and end of 5, so a
  // width of 0.
  return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

// Clamping leaves a point unchanged only inside the box, and here all faces count as inside.
bool Bounds::Contains(Vec3 point) const { return ClosestPoint(point) == point; }

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(Min(), other.Max())) &&
         glm::all(glm::lessThanEqual(other.Min(), Max()));
}

Vec3 Bounds::ClosestPoint(Vec3 point) const { return glm::min(glm::max(point, Min()), Max()); }

// Narrows one stretch of the ray axis by axis; the box is hit if something remains. Starting at 0
// discards whatever lies behind the origin.
std::optional<float> Bounds::Raycast(const Ray& ray) const {
  float enter = 0.0f;
  float leave = kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float low = Min()[axis] - ray.origin[axis];
    const float high = Max()[axis] - ray.origin[axis];
    const float step = ray.direction[axis];
    if (step != 0.0f) {
      enter = std::max(enter, std::min(low / step, high / step));
      // For faces at 2 and 4 seen from 0 along the axis, the stretch is 2 to 4. Taking min and max
      // also covers negative directions.
      leave = std::min(leave, std::max(low / step, high / step));
    } else if (low > 0.0f || high < 0.0f) {
      return std::nullopt;
    }
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  Bounds result{MultiplyPoint(matrix, center), kZero};
  for (int axis = 0; axis < 3; ++axis) {
    // Absolute columns add up the reach of each edge: a quarter turn about z makes size (2, 4, 6)
    // into (4, 2, 6).
    result.size += glm::abs(Vec3(matrix[axis])) * size[axis];
  }
  return result;
}

// A default box is the point at the origin, so growing one keeps the origin inside.
void Bounds::Encapsulate(Vec3 point) {
  *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
  const float approach = Dot(ray.direction, normal);
  if (approach == 0.0f) {
    return std::nullopt;
  }
  // From 6 above a floor, looking straight down, this is -6 / -1 = 6. A negative result means the
  // plane lies behind the ray.
  const float along = -DistanceTo(ray.origin) / approach;
  return along >= 0.0f ? std::optional(along) : std::nullopt;
}

}  // namespace varnex
