/*
 * Answers the spatial questions of hero actions: what can be struck, where a hit shows, which way
 * to face and where a hero can stand. The obstacle, ground and footing searches all come down to
 * one raycast that ignores triggers. The functions keep no state, and two helpers at the end build
 * effect parameters for attacks.
 */
#include "battle/actions/action_geometry.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/object/movable_battle_object.h"
#include "engine/physics/physics.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {
namespace {

constexpr float kFootingDepth = 200;
// The squares of the two shares add up to about 1, so splitting a force keeps its strength. A
// force of 10 becomes 9.49 up and 3.16 away.
constexpr float kLaunchUpShare = 0.949f;
constexpr float kLaunchAwayShare = 0.316f;
// Below this length an offset has no usable direction to normalize.
constexpr float kShortestDirection = 0.001f;

}  // namespace

BattleObjectList GetStrikableObjects() {
  BattleObjectList objects;
  for (const Ptr<AcBattlePlayer>& player : AcBattlePlayerManager::BattlePlayerList()) {
    // A player may have no hero linked, and is then left out.
    if (player->HeroLink()) objects.emplace_back(player->HeroLink());
  }
  for (AcMovableBattleObject* movable : FindComponents<AcMovableBattleObject>()) {
    objects.emplace_back(movable);
  }
  return objects;
}

Vec3 CenterOf(const AcBattleObject& object) {
  return object.Position() + kUp * (object.Height() / 2);
}

Vec3 GetHitPosition(const AcBattleObject& target) {
  const float depth = target.Radius() * target.HitEffectPosDistRate();
  // Steps from the centre against the target's facing.
  return CenterOf(target) - target.Object().Forward() * depth;
}

Vec3 GetDirection(const SceneObject& source, Vec3 target) {
  const Vec3 offset = target - source.Position();
  return Length(offset) > kShortestDirection ? Normalize(offset) : source.Forward();
}

Vec3 GetDirection(const SceneObject& source, const SceneObject& target) {
  return GetDirection(source, target.Position());
}

std::optional<Vec3> FindObstacle(Vec3 from, Vec3 to, int layers) {
  const auto hit =
      Physics::Raycast(from, to - from, Distance(from, to), {layers, Physics::Triggers::Ignore});
  return hit ? std::optional(hit->point) : std::nullopt;
}

std::optional<Vec3> FindGround(Vec3 from, float depth, int layers) {
  return FindObstacle(from, from + kDown * depth, layers);
}

Vec3 FindPlaceBeside(const AcBattleObject& target, Vec3 side, const AcBattleObject& hero) {
  float reach = target.DischargeRadius() + hero.DischargeRadius();
  // The line to the side runs at half the hero's height above the target's position.
  const Vec3 origin = target.Position() + kUp * (hero.Height() / 2);
  if (const auto wall = FindObstacle(origin, origin + side * reach)) {
    // Leaves room for the hero's body. With a reach of 2, a wall at 1.5 and a hero radius of 0.4,
    // the hero ends up 1.1 away. This counts on `side` having length 1.
    reach = Distance(origin, *wall) - hero.Radius();
  }
  return target.Position() + side * reach;
}

std::optional<Vec3> FindFooting(Vec3 place, const AcBattleObject& hero) {
  // Starting one hero height up also finds ground somewhat above the place. The depth is measured
  // from that raised start.
  return FindGround(place + kUp * hero.Height(), kFootingDepth);
}

float Progress(float value, float from, float to) {
  // 15 between 10 and 20 gives 0.5. The test also keeps a span of zero from dividing by zero.
  return to > from ? Clamp01((value - from) / (to - from)) : 1;
}

AcSkillParamGrowth::Parameter LaunchEffect(float force) {
  return {MASTER_CARD_ID::SKILL_UPPER_DAMAGE, 0, force * kLaunchUpShare, force * kLaunchAwayShare};
}

Ptr<std::vector<float>> MakeEffectList(const std::vector<AcSkillParamGrowth::Parameter>& effects,
                                       int skillRecordId) {
  // A temporary attack builds the list, so that its layout matches what attacks use.
  AttackParam carrier;
  for (const AcSkillParamGrowth::Parameter& effect : effects) carrier.AddParam(effect);
  carrier.SetSkillRecordId(skillRecordId);
  return carrier.param;
}

}  // namespace varnex
