/*
 * Works out how hits move bodies: pushes and launches, pulls, and the carrying of a victim along
 * with its attacker. CalcPushParam turns a skill effect into a direction and strength, and its
 * second form hands these to the victim's forces. CalcPullPos picks a goal, shortens the way to
 * it, stops it at scenery and sets it on the ground. CalcTransportVelocity returns a velocity for
 * the caller to apply, but itself halts the carried body.
 */
#include "battle/rules/formulas/push_formulas.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_state.h"
#include "battle/hero/motion/hero_forces.h"
#include "battle/players/battle_param.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/object/battle_object.h"
#include "core/time/game_timer.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "masterdata/hero/hero_move_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/records/vocabulary/id_sets.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/records/vocabulary/master_hero_id.h"

namespace varnex::AcBattleUtility {
namespace {

using namespace MASTER_CARD_ID;
using namespace MASTER_HERO_ID;

// A pulled body is swept at this share of its height, from a little behind its place.
constexpr float kSweepHeightRate = 0.75f;
constexpr float kSweepBackRate = 0.1f;
constexpr float kGroundReach = 0.1f;
constexpr float kTransportBrake = 0.06f;

// The height is dropped before normalizing, so a sloping vector still gives full length in the
// plane. A vertical one has no planar direction, which CalcPushParam tests for.
Vec3 PlanarDirection(const Vec3& vector) { return Normalize(WithY(vector, 0)); }

// Both strengths are put into the direction, which is therefore not of unit length, and power
// keeps its default.
PushParam Launch(const Vec3& direction, float along, float up) {
  return {.direction = WithY(direction * along, up)};
}

// Placed areas pull to their own centre. Otherwise the goal lies on the line to the victim, at the
// two radii plus the margin: radii of 1 and 0.5 with a margin of 0.5 give 2. A victim closer than
// that gets a goal farther out than it stands.
Vec3 PullGoal(int areaShape, const AcBattleObject* attacker, const AcBattleObject& victim,
              const Vec3& from, const Vec3& to) {
  if (IsOneOf(areaShape, {AREA_SET_FAN, AREA_SET_SQUARE, AREA_SET_CIRCLE})) return from;
  const float gap = (attacker ? attacker->DischargeRadius() : 0) + victim.DischargeRadius() +
                    AcBattleParam::Instance()->HERO_PULL_POS_MARGIN;
  return WithY(from + Normalize(to - from) * gap, from.y);
}

std::optional<RayHit> Sweep(const Vec3& start, const Vec3& offset, float radius) {
  const Vec3 direction = Normalize(offset);
  return Physics::SphereCast(start - direction * (kSweepBackRate * radius), radius, direction,
                             Length(offset), AcBattleController::GroundMask());
}

// A floor in the way is crossed; a wall ends the move.
Vec3 StopAtScenery(const Vec3& start, const Vec3& goal, const Vec3& lift, float radius) {
  const std::optional<RayHit> hit = Sweep(start + lift, goal - start, radius);
  if (!hit) return goal;
  // Only a level surface counts as floor. A 45 degree slope has a normal with y of about 0.71 and
  // stops the move like a wall.
  if (!Approximately(hit->normal.y, 1)) return start + Normalize(goal - start) * hit->distance;
  const Vec3 rest = WithY(goal - hit->point, 0);
  const std::optional<RayHit> wall = Sweep(hit->point + lift, rest, radius);
  return wall ? start + Normalize(rest) * wall->distance : WithY(goal, hit->point.y);
}

}  // namespace

PushParam CalcPushParam(const AcBattleObject& victim, const AttackParam& attack,
                        const AcSkillParamGrowth::Parameter& effect,
                        const Ref<AcBattleHeroControl>& attacker) {
  // Without an attacker, or for a dash, both factors stay 1, so the victim's ReceivePushRate is
  // left out as well. Otherwise an at_push_ratio of 1.5 and a rate of 0.5 make 0.75, and a param2
  // of 8 pushes with 6.
  float push = 1;
  float upper = 1;
  if (attacker && !attack.HasAttr(battle::ATK_ATTR::DASH)) {
    const AcMasterDataHeroRecord& hero = *attacker->HeroReal().HeroRecordLink();
    push = hero.at_push_ratio * victim.ReceivePushRate();
    upper = hero.at_upper_ratio * victim.ReceivePushRate();
  }
  const Vec3 facing = victim.Object().Forward();
  const Vec3 aim = PlanarDirection(attack.to_pos - attack.from_pos);
  // If the hit has no horizontal direction, the victim is pushed backwards. The kinds below that
  // use aim get no such substitute.
  const Vec3 away = Length(aim) < kSmallestFloat ? -facing : aim;

  switch (effect.skillType) {
    case SKILL_LARGE_DAMAGE:
    case SKILL_MID_DAMAGE:
    case SKILL_MID_DAMAGE_STEAL_LIFE:
    case SKILL_DESTROY_BUFF_LARGE_DAMAGE:
    case SKILL_DESTROY_BUFF_MID_DAMAGE:
    case SKILL_LARGE_DAMAGE_STEAL_LIFE:
    case SKILL_IGNORE_BUFF_MID_DAMAGE:
    case SKILL_IGNORE_BUFF_LARGE_DAMAGE: return {away, push * effect.param2};
    // In the NODEFENCE kinds param2 is the share of the defence ignored, so the push values sit
    // one parameter later than in their plain counterparts.
    case SKILL_LARGE_DAMAGE_NODEFENCE:
    case SKILL_MID_DAMAGE_NODEFENCE: return {away, push * effect.param3};
    case SKILL_PUSH:
    case SKILL_PUSH_LARGE_DAMAGE:
    case SKILL_PUSH_TESLA_COIL: return {aim, push * effect.param1, effect.param2};
    case SKILL_SET_LARGE_DAMAGE:
    case SKILL_SET_TIMER_LARGE_DAMAGE:
    case SKILL_REMOTE_LARGE_DAMAGE: return {aim, push * effect.param4};
    case SKILL_SET_UPPER_DAMAGE:
    case SKILL_SET_TIMER_UPPER_DAMAGE:
    case SKILL_REMOTE_UPPER_DAMAGE: return {kUp, upper * effect.param4};
    case SKILL_UPPER_DAMAGE:
    case SKILL_DESTROY_BUFF_UPPER_DAMAGE:
    case SKILL_UPPER_DAMAGE_STEAL_LIFE:
      return Launch(away, upper * effect.param3, upper * effect.param2);
    case SKILL_UPPER_DAMAGE_NODEFENCE:
      return Launch(away, upper * effect.param4, upper * effect.param3);
    // A jump follows the body's own facing and takes none of the push factors.
    case SKILL_JUMP: return Launch(PlanarDirection(facing), effect.param3, effect.param2);
    default: return {};
  }
}

void CalcPushParam(AcBattleHeroControl& victim, const AttackParam& attack,
                   const AcSkillParamGrowth::Parameter& effect,
                   const Ref<AcBattleHeroControl>& attacker, bool isGuarded) {
  using battle::ATK_ATTR_2;
  const PushParam push = CalcPushParam(*victim.Hero(), attack, effect, attacker);
  victim.Forces().PushFromDamage(push.direction * push.power, push.time,
                                 isGuarded && !attack.HasAttr(ATK_ATTR_2::IGNORE_GUARD_FOR_PUSH),
                                 attack.HasAttr(ATK_ATTR_2::IGNORE_STATE_FOR_PUSH));
}

Vec3 CalcPullPos(int areaShape, const AcBattleObject* attacker, const AcBattleObject& victim,
                 const Vec3& from, const Vec3& to, float pullRate) {
  Vec3 goal = PullGoal(areaShape, attacker, victim, from, to);
  const float share = victim.ReceivePullRate() * pullRate;
  // Moves the goal along the line from the victim: 10 away with a share of 0.5 becomes 5, and a
  // share of 0 leaves the victim in place.
  if (share != 1) goal = to + Normalize(goal - to) * (share * Distance(goal, to));

  const Vec3 lift = kUp * (kSweepHeightRate * victim.Height());
  const Vec3 end = StopAtScenery(to, goal, lift, victim.Radius());
  // The ray starts at the lifted height, so it also finds ground somewhat above the end point. A
  // height of 2 gives a lift of 1.5 and a ray of 1.6, reaching 0.1 below the end. With no ground
  // in reach the body stays at that height.
  const auto ground =
      Physics::Raycast(end + lift, kDown, lift.y + kGroundReach, AcBattleController::GroundMask());
  return ground ? ground->point : end;
}

Vec3 CalcTransportVelocity(const Body& attackerBody, Body* carried, AcBattleHeroControl& attacker,
                           float localTimeScale) {
  const float speed = Length(attackerBody.Velocity());
  if (!carried) return kZero;
  carried->SetVelocity(kZero);

  // The carried body lags some frames behind, in each of which the attacker slows down further.
  const float lagFrames = 5 - 2 * Clamp(localTimeScale, 0.5f, 2.0f);
  const float brake =
      attacker.State().GetCurrentMove()->move_brake * AcGameTimer::System().deltaTime() +
      kTransportBrake;
  // The sum 0 + 1 + ... + (lagFrames - 1), times the brake. A time scale of 1 gives 3 frames and 3
  // brakes; 0.5 gives 4 frames and 6; 2 gives 1 frame and no loss.
  const float loss = lagFrames * (lagFrames - 1) * 0.5f * brake;
  // The floor of 0 keeps a slow attacker from sending the carried body backwards.
  return PlanarDirection(attacker.Object().Forward()) * std::max(0.0f, speed - loss);
}

}  // namespace varnex::AcBattleUtility
