#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace varnex {

using Triangle = std::array<Vec3, 3>;

// Keeps the box around an endless cast finite.
inline constexpr float kFarthestCast = 1e5f;

// A box along the world axes.
struct Aabb {
  Vec3 min{};
  Vec3 max{};

  bool Overlaps(const Aabb& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z &&
           max.z >= other.min.z && min.y <= other.max.y && max.y >= other.min.y;
  }
  Aabb Grown(float margin) const { return {min - margin, max + margin}; }
  Aabb Joined(const Aabb& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }
  Aabb Swept(Vec3 motion) const { return Joined({min + motion, max + motion}); }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
};

// A convex shape in world space: a core (point, segment, triangle or box) padded by a radius.
struct Convex {
  enum class Core { Segment, Triangle, Box };

  static Convex Sphere(Vec3 center, float radius);
  static Convex Capsule(Vec3 from, Vec3 to, float radius);
  static Convex Box(Vec3 center, Quat rotation, Vec3 halfSize);
  static Convex Face(const Triangle& corners);

  Convex Moved(Vec3 offset) const;
  Convex Shrunk(float margin) const;

  Core core = Core::Segment;
  Triangle points{};  // A segment repeats its end, a box its centre.
  Quat rotation{1, 0, 0, 0};
  Vec3 halfSize{};
  float radius = 0;
  Aabb bounds;
};

struct ContactPoint {
  Vec3 point{};
  Vec3 normal{};         // Points away from the other shape.
  float separation = 0;  // Negative while the shapes overlap.
};

struct SurfaceHit {
  Vec3 point{};
  Vec3 normal{};
  float distance = 0;
};

bool Overlap(const Convex& a, const Convex& b);

// Whether the shapes surely lie farther apart than `gap`, where that is quick to tell without
// Bullet's distance routine; false when unsure.
bool SurelyApart(const Convex& a, const Convex& b, float gap);

// How `a` lies to `b`; the point is on `b`.
ContactPoint NearestContact(const Convex& a, const Convex& b);

// Directions are unit vectors. Both casts miss a target that they start in; a ray also misses
// the back of a triangle.
std::optional<SurfaceHit> CastRay(Vec3 origin, Vec3 direction, float reach, const Convex& target);
std::optional<SurfaceHit> CastShape(const Convex& shape, Vec3 direction, float reach,
                                    std::span<const Convex> targets);
// Whether CastShape hits anything: the same answer, given at the first target that it hits.
bool ShapeCastHits(const Convex& shape, Vec3 direction, float reach,
                   std::span<const Convex> targets);

// The point itself when it lies inside.
Vec3 ClosestPointOn(const Convex& shape, Vec3 point);

// Appends the surface, wound counter-clockwise seen from outside. Round shapes are approximated.
void AppendSurface(const Convex& shape, std::vector<Triangle>& triangles);

}  // namespace varnex
