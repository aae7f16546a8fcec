/*
 * Finds the spot for an area effect ahead of a caster. It first backs away from walls that already
 * touch the caster; failing that, it sweeps a sphere forward to the first obstacle. Either way the
 * result is dropped onto the ground below, or kept as it is when no ground is within reach.
 */
#include "battle/rules/damage/effect_placement.h"

#include "battle/rules/battle_controller.h"
#include "engine/physics/physics.h"

namespace varnex {
namespace {

constexpr Vec3 kProbeLift{0, 0.5f, 0};
constexpr float kProbeBack = 0.1f;
// A box whose top is no higher than this above the caster's feet is a step, not a wall.
constexpr float kStepHeight = 0.4999f;
constexpr float kClearance = 1.001f;
constexpr float kGroundReach = 6;

// Moves `point` just clear of the nearest wall that a sphere at `centre` touches, if there is one.
std::optional<Vec3> ClearOfWalls(const Vec3& centre, const Vec3& point, float radius, float floorY,
                                 Physics::Filter filter) {
  std::optional<Vec3> place;
  float nearest = kLargestFloat;
  for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, radius, filter)) {
    const BoxCollider* box = collider.As<BoxCollider>();
    if (!box) continue;
    const float top = box->Object().Position().y + box->Center().y + box->Size().y * 0.5f;
    // With feet at 2.0, a box topped at 2.4 is skipped, while one topped at 2.5 counts as a wall.
    if (top <= floorY + kStepHeight) continue;
    const Vec3 surface = box->ClosestPoint(point);
    const float distance = SqrLength(point - surface);
    if (distance >= nearest) continue;
    nearest = distance;
    place = surface + Normalize(point - surface) * radius * kClearance;
  }
  return place;
}

}  // namespace

Vec3 PlaceEffectAhead(const SceneObject& caster, float distance, float radius,
                      bool ignoreTriggers) {
  const LayerMask ground = AcBattleController::GroundMask();
  const Physics::Filter filter(ground,
                               ignoreTriggers ? Physics::Triggers::Ignore : Physics::Triggers::Hit);
  const Vec3 feet = caster.Position();
  const Vec3 forward = caster.Forward();
  // Starting a little behind the caster lets the cast meet a wall right in front of it; the cast
  // is longer by the same amount.
  const Vec3 origin = feet - forward * kProbeBack + kProbeLift;

  Vec3 place = feet + forward * distance;
  if (const auto first = ClearOfWalls(origin, feet, radius, feet.y, filter)) {
    const Vec3 raised = *first + kProbeLift;
    // In a corner the first move can run into a second wall, so the moved spot is tested once
    // more.
    place = ClearOfWalls(raised, raised, radius, feet.y, filter).value_or(*first);
  } else if (const auto hit =
                 Physics::SphereCast(origin, radius, forward, distance + kProbeBack, filter)) {
    // Contact point plus normal times radius is the sphere's centre on contact; taking off the
    // lift returns to foot level.
    place = hit->point + hit->normal * radius - kProbeLift;
  }
  const auto floor = Physics::Raycast(place + kUp, kDown, kGroundReach, ground);
  return floor ? floor->point : place;
}

}  // namespace varnex
