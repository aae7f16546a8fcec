/*
 * Answers small questions about what stands or blows around a walker: whether and how walls oppose
 * it, how far a step may go, which belts carry it and how jets change its move. The functions keep
 * no state; ListBelt alone writes to a list, which its caller owns.
 */
#include "battle/hero/motion/surroundings.h"

#include "battle/hero/hero_unit.h"
#include "battle/rules/object/battle_object.h"
#include "battle/stage/gimmicks/belt_conveyor.h"
#include "battle/stage/gimmicks/stage_jet.h"
#include "engine/physics/physics.h"

namespace varnex {
namespace {

constexpr float kCosWallAhead = 0.49999997f;
// Where a wall's top is felt for, inside it and along it, and how much lower it must be there.
constexpr float kTopDepth = 0.25f;
constexpr float kTopReach = 0.5f;
constexpr float kLowerTop = 0.05f;
constexpr float kTopLift = 4;

float JetStrength(const JetParam& jet, float height) {
  if (height < jet.beginPushPowerLimitDist) return jet.pushPower;
  // With push limits at 2 and 6, a height of 4 leaves a share of 2 / 4 = 0.5, and a rate of 2
  // turns that into a quarter of the power. The floor of 0.001 prevents a division by 0 when the
  // limits coincide.
  const float span = std::max(jet.endPushPowerLimitDist - jet.beginPushPowerLimitDist, 0.001f);
  const float share = std::max(span - (height - jet.beginPushPowerLimitDist), 0.0f) / span;
  return std::pow(share, jet.pushPowerLimitRate) * jet.pushPower;
}

}  // namespace

// True for a wall whose normal lies within 60 degrees of straight back at the walker; both vectors
// must have length 1.
bool IsWallAhead(std::span<const Vec3> wallNormals, Vec3 forward) {
  return std::ranges::any_of(wallNormals,
                             [&](Vec3 normal) { return Dot(normal, -forward) > kCosWallAhead; });
}

std::optional<Vec3> TowardLowerTop(Vec3 feet, Vec3 wallNormal, float radius) {
  const Vec3 out = Normalize(WithY(wallNormal, 0));
  if (out == kZero) return std::nullopt;
  const Vec3 along = Cross(kUp, out);
  // Well above any wall that an agent could lead onto; where one stands higher, the rays start
  // inside it and meet the ground, and both ways are alike.
  const float lift = kTopLift;
  const auto top = [&](float side) {
    // For a walker touching the wall, the probe lies 0.25 behind its face and 0.5 to one side.
    const Vec3 probe = feet - out * (radius + kTopDepth) + along * (side * kTopReach);
    const auto hit = Physics::Raycast(probe + kUp * lift, kDown, 2 * lift,
                                      {kBackgroundLayers, Physics::Triggers::Ignore});
    // A ray that meets nothing counts as a top 4 below the feet, so an open drop is the lower
    // side.
    return hit ? hit->point.y : feet.y - lift;
  };
  const float left = top(-1);
  const float right = top(1);
  if (std::abs(left - right) < kLowerTop) return std::nullopt;
  return left < right ? -along : along;
}

std::optional<Vec3> CombinedNormal(std::span<const Vec3> wallNormals) {
  if (wallNormals.empty()) return std::nullopt;
  Vec3 sum = kZero;
  for (const Vec3& normal : wallNormals) sum += normal;
  return Normalize(sum);
}

Vec3 ShortenAtWall(Vec3 from, Vec3 step, float radius) {
  const auto hit =
      Physics::Raycast(from + kUp * kKneeHeight, step, Length(step) + radius, kBackgroundLayers);
  if (!hit) return step;
  // The ray reaches a radius past the step. With radius 0.5, a step of 1 and a wall 1.2 away, 0.7
  // remains; a walker already closer than its radius stays put instead of moving back.
  return Normalize(step) * std::max(hit->distance - radius, 0.0f);
}

void ListBelt(std::vector<Ref<AcBeltConveyor>>& belts, SceneObject& touched,
              const AcBattleObject& walker, int groupId) {
  if (touched.Tag() != AcBeltConveyor::kTag) return;
  auto* belt = touched.GetComponent<AcBeltConveyor>();
  if (!belt || !belt->IsTargetGroupId(groupId)) return;
  if (belt->IsSkillPull() && (walker.IsMuteki(true) || walker.IsHide())) return;
  if (std::ranges::count(belts, belt) == 0) belts.emplace_back(belt);
}

Vec3 MoveInJets(std::span<const Ref<AcStageJet>> jets, Vec3 position, Vec3 move, float deltaTime) {
  Vec3 push = kZero;
  float fallRate = 1;
  for (const auto& entered : jets) {
    if (!entered) continue;
    const JetParam& jet = entered->Param();
    const Vec3 up = jet.trans->Up();
    push += up * JetStrength(jet, std::max(Dot(position - jet.trans->Position(), up), 0.0f));
    fallRate *= jet.fallRate;
  }
  move += push * deltaTime;
  // The push comes first, so the rates slow only a fall that remains after it. Two jets with rate
  // 0.5 leave a quarter.
  if (move.y < 0) move.y *= fallRate;
  return move;
}

}  // namespace varnex
