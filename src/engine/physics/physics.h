#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

// Questions about the enabled colliders as they stand now, and the rules of the world.
namespace varnex::Physics {

enum class Triggers { Hit, Ignore };

// Which colliders a query sees. A layer mask converts to it; pass {mask, Triggers::Ignore} for
// solids only.
struct Filter {
  Filter(LayerMask mask = LayerMask::All(), Triggers rule = Triggers::Hit)
      : layers(mask), triggers(rule) {}
  Filter(int32_t bits, Triggers rule = Triggers::Hit)
      : Filter(LayerMask{static_cast<uint32_t>(bits)}, rule) {}

  LayerMask layers;
  Triggers triggers;
};

// The nearest hit. These skip colliders that they start in. Directions need not be unit vectors; a
// zero direction hits nothing.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float reach, Filter filter = {});
std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float reach,
                                 Filter filter = {});
// Whether SphereCast hits anything: the same answer, given at the first collider that it hits.
bool SphereCastHits(Vec3 origin, float radius, Vec3 direction, float reach, Filter filter = {});

// One hit for each collider, nearest first.
std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float reach, Filter filter = {});

// These also report what they start in: at distance 0, with the normal against the direction and
// the point of that collider which is nearest to the shape's middle. A capsule is given by the
// centres of its caps.
std::vector<RayHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float reach,
                                  Filter filter = {});
std::vector<RayHit> CapsuleCastAll(Vec3 from, Vec3 to, float radius, Vec3 direction, float reach,
                                   Filter filter = {});

// A radius of 0 tests a point.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, Filter filter = {});
std::vector<Ref<Collider>> OverlapCapsule(Vec3 from, Vec3 to, float radius, Filter filter = {});

Vec3 Gravity();
void SetGravity(Vec3 gravity);

// Whether colliders on two layers block and report each other; at first all do. Queries ignore
// this. The PhysicsSettings component sets it from content.
bool LayersMeet(int a, int b);
void SetLayersMeet(int a, int b, bool meet);

}  // namespace varnex::Physics
