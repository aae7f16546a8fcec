#pragma once

#include <optional>

#include "engine/base/math.h"

namespace varnex {

// An axis-aligned rectangle, given by its lowest corner and its size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  static Rect FromMinMax(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool IsEmpty() const { return width <= 0.0f || height <= 0.0f; }

  // The lower edges belong to the rectangle, the upper ones do not.
  bool Contains(Vec2 point) const;
  bool Overlaps(const Rect& other) const;
  // Empty when the two do not overlap.
  Rect Intersection(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

// A half-line with a unit direction.
struct Ray {
  Ray() = default;
  Ray(Vec3 from, Vec3 towards) : origin(from), direction(Normalize(towards)) {}

  Vec3 PointAt(float distance) const { return origin + direction * distance; }

  Vec3 origin = kZero;
  Vec3 direction = kForward;
};

// An axis-aligned box, given by its centre and its full size.
struct Bounds {
  Vec3 center = kZero;
  Vec3 size = kZero;

  static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }

  Vec3 Extents() const { return size * 0.5f; }
  Vec3 Min() const { return center - Extents(); }
  Vec3 Max() const { return center + Extents(); }

  bool Contains(Vec3 point) const;
  bool Intersects(const Bounds& other) const;
  Vec3 ClosestPoint(Vec3 point) const;
  // How far along the ray it enters the box; 0 from inside.
  std::optional<float> Raycast(const Ray& ray) const;
  // The box around this one after a transform.
  Bounds Transformed(const Mat4& matrix) const;
  void Encapsulate(Vec3 point);
  void Encapsulate(const Bounds& other);

  bool operator==(const Bounds&) const = default;
};

// The points p with Dot(normal, p) + distance == 0.
struct Plane {
  Plane() = default;
  Plane(Vec3 facing, Vec3 point) : normal(Normalize(facing)), distance(-Dot(normal, point)) {}

  // Positive on the side that the normal points to.
  float DistanceTo(Vec3 point) const { return Dot(normal, point) + distance; }
  std::optional<float> Raycast(const Ray& ray) const;

  Vec3 normal = kUp;
  float distance = 0.0f;
};

}  // namespace varnex
