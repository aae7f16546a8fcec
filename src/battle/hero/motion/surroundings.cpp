#include "battle/hero/motion/surroundings.h"

#include "battle/hero/hero_unit.h"
#include "battle/rules/object/battle_object.h"
#include "battle/stage/gimmicks/belt_conveyor.h"
#include "battle/stage/gimmicks/stage_jet.h"
#include "engine/physics/physics.h"

namespace varnex {
namespace {

constexpr float kCosWallAhead = 0.49999997f;

float JetStrength(const JetParam& jet, float height) {
  if (height < jet.beginPushPowerLimitDist) return jet.pushPower;
  const float span = std::max(jet.endPushPowerLimitDist - jet.beginPushPowerLimitDist, 0.001f);
  const float share = std::max(span - (height - jet.beginPushPowerLimitDist), 0.0f) / span;
  return std::pow(share, jet.pushPowerLimitRate) * jet.pushPower;
}

}  // namespace

bool IsWallAhead(std::span<const Vec3> wallNormals, Vec3 forward) {
  return std::ranges::any_of(wallNormals,
                             [&](Vec3 normal) { return Dot(normal, -forward) > kCosWallAhead; });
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
  if (move.y < 0) move.y *= fallRate;
  return move;
}

}  // namespace varnex
