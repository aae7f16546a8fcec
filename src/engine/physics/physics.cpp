/*
 * Answers casts and overlap tests by going through the world's list of colliders, and gives access
 * to its gravity and layer rules. A query encloses the space that it covers in a box, lets
 * IsCandidate rule out colliders by filter and box, and runs the exact test on the rest. Casts
 * that gather hits sort them by distance, with ties left in the world's order.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace varnex::Physics {
namespace {

// The filter lets it through and its box meets the region.
bool IsCandidate(const Collider& collider, const Aabb& region, Filter filter) {
  // The extent comes last because reading it may rebuild the collider's pieces, which is wasted on
  // one that the filter rejects.
  return filter.layers.Has(collider.Object().Layer()) &&
         (filter.triggers == Triggers::Hit || !collider.IsTrigger()) &&
         collider.Extent().Overlaps(region);
}

// Calls `visit` with each candidate in the world's order. What it does must leave the world's
// colliders as they are.
template <class Visit>
void ForEachCandidate(const Aabb& region, Filter filter, Visit visit) {
  for (Collider* collider : PhysicsWorld::Get().colliders) {
    if (IsCandidate(*collider, region, filter)) visit(*collider);
  }
}

bool Touches(const Convex& shape, const Collider& collider) {
  return std::ranges::any_of(collider.Pieces(),
                             [&](const Convex& piece) { return Overlap(shape, piece); });
}

// The sort must be stable: SphereCast takes the front hit, and of two at the same distance that
// should be the one earlier in the world.
std::vector<RayHit> NearestFirst(std::vector<RayHit> hits) {
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> First(const std::vector<RayHit>& hits) {
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Sweep(const Convex& shape, Vec3 towards, float reach, Filter filter,
                          bool reportStart) {
  const Vec3 direction = Normalize(towards);
  // Only the box uses the capped reach, since an infinite one times a zero component of the
  // direction would be NaN. The cast below gets the reach in full.
  const Aabb region = shape.bounds.Swept(direction * std::min(reach, kFarthestCast));
  std::vector<RayHit> hits;
  ForEachCandidate(region, filter, [&](Collider& collider) {
    // A collider touched at the start is not cast against as well, so each gives at most one hit.
    // Its distance of 0 sorts it ahead of those met later.
    if (reportStart && Touches(shape, collider)) {
      hits.push_back({{collider.ClosestPoint(shape.bounds.Center()), -direction, 0}, &collider});
    } else if (const auto hit = CastShape(shape, direction, reach, collider.Pieces())) {
      hits.push_back({*hit, &collider});
    }
  });
  return NearestFirst(std::move(hits));
}

}  // namespace

// The first of the nearest hits in the world's order, as the first of RaycastAll's.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float reach, Filter filter) {
  const Ray ray(origin, direction);
  // Every collider misses a ray of no direction, so none is looked at.
  if (ray.direction == kZero) return std::nullopt;
  const Aabb region = Aabb{origin, origin}.Swept(ray.direction * std::min(reach, kFarthestCast));
  std::optional<RayHit> nearest;
  ForEachCandidate(region, filter, [&](Collider& collider) {
    std::optional<RayHit> hit = collider.Raycast(ray, reach);
    // Strictly less, so that of two hits at distance 5 the earlier collider's stays.
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = std::move(hit);
  });
  return nearest;
}

std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float reach,
                                 Filter filter) {
  // With `reportStart` off, the overlap test is skipped and the cast alone decides.
  return First(Sweep(Convex::Sphere(origin, radius), direction, reach, filter, false));
}

bool SphereCastHits(Vec3 origin, float radius, Vec3 towards, float reach, Filter filter) {
  const Convex shape = Convex::Sphere(origin, radius);
  const Vec3 direction = Normalize(towards);
  // The shape, region and filter match those of Sweep; a change to one must be made in the other,
  // or this and SphereCast will disagree.
  const Aabb region = shape.bounds.Swept(direction * std::min(reach, kFarthestCast));
  return std::ranges::any_of(PhysicsWorld::Get().colliders, [&](const Collider* collider) {
    return IsCandidate(*collider, region, filter) &&
           ShapeCastHits(shape, direction, reach, collider->Pieces());
  });
}

std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float reach, Filter filter) {
  const Ray ray(origin, direction);
  if (ray.direction == kZero) return {};
  const Aabb region = Aabb{origin, origin}.Swept(ray.direction * std::min(reach, kFarthestCast));
  std::vector<RayHit> hits;
  ForEachCandidate(region, filter, [&](Collider& collider) {
    if (const std::optional<RayHit> hit = collider.Raycast(ray, reach)) hits.push_back(*hit);
  });
  return NearestFirst(std::move(hits));
}

std::vector<RayHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float reach,
                                  Filter filter) {
  // A capsule whose two ends coincide is a sphere.
  return CapsuleCastAll(origin, origin, radius, direction, reach, filter);
}

std::vector<RayHit> CapsuleCastAll(Vec3 from, Vec3 to, float radius, Vec3 direction, float reach,
                                   Filter filter) {
  return Sweep(Convex::Capsule(from, to, radius), direction, reach, filter, true);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, Filter filter) {
  return OverlapCapsule(center, center, radius, filter);
}

std::vector<Ref<Collider>> OverlapCapsule(Vec3 from, Vec3 to, float radius, Filter filter) {
  const Convex shape = Convex::Capsule(from, to, radius);
  std::vector<Ref<Collider>> found;
  ForEachCandidate(shape.bounds, filter, [&](Collider& collider) {
    // One entry for each collider, in the world's order and not by distance.
    if (Touches(shape, collider)) found.emplace_back(&collider);
  });
  return found;
}

Vec3 Gravity() { return PhysicsWorld::Get().gravity; }

void SetGravity(Vec3 gravity) { PhysicsWorld::Get().gravity = gravity; }

// The table marks the pairs kept apart, so a clear bit means that the layers meet. Only the row of
// `a` is read.
bool LayersMeet(int a, int b) { return !PhysicsWorld::Get().layersApart.at(a).test(b); }

void SetLayersMeet(int a, int b, bool meet) {
  // Both rows are written so that the order of the arguments to LayersMeet does not matter:
  // parting 3 and 5 sets bit 5 in row 3 and bit 3 in row 5.
  PhysicsWorld::Get().layersApart.at(a).set(b, !meet);
  PhysicsWorld::Get().layersApart.at(b).set(a, !meet);
}

}  // namespace varnex::Physics
