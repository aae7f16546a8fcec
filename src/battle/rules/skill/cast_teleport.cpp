/*
 * Moves the caster behind a target in one of two ways: the plain teleports send the caster a hit
 * that carries the destination, while the attacking ones warp it at once and let the camera glide
 * after. Both ways take the spot from PlaceBehind. The attacking types differ in how they pick the
 * target: the nearest enemy, the last killer or the last one countered.
 */
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/camera/camera_steps.h"
#include "battle/rules/formulas/attack_power.h"
#include "battle/rules/object/battle_object.h"
#include "battle/rules/queries/teams.h"
#include "battle/rules/skill/skill_cast.h"
#include "engine/physics/physics.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using Controller = AcBattleController;

constexpr float kDropReach = 200;
constexpr float kClimbHeight = 10;
// Lifts the caster just off the floor, and is applied only with Footing::SeekAbove.
constexpr Vec3 kFloorClearance{0, 0.01f, 0};

// What to do when there is no floor below the spot.
enum class Footing { AsIs, SeekAbove };

// Finds a spot at the target's back, a gap of both discharge radii away, and then puts it on the
// floor.
Vec3 PlaceBehind(const AcBattleObject& target, const AcBattleObject& body, Footing footing) {
  const LayerMask ground = Controller::GroundMask();
  const Vec3 back = -target.Object().Forward();
  float gap = target.DischargeRadius() + body.DischargeRadius();
  if (const auto wall =
          Physics::Raycast(target.Position() + kUp * (body.Height() / 2), back, gap, ground)) {
    // A wall behind the target shortens the gap, less the body's radius: a wall at 1.5 and a
    // radius of 0.5 leave a gap of 1.
    gap = wall->distance - body.Radius();
  }
  const Vec3 spot = target.Position() + back * gap;
  // Starts a body's height up, so that ground slightly above the target's level is found as well.
  auto floor = Physics::Raycast(spot + kUp * body.Height(), kDown, kDropReach, ground);
  if (footing == Footing::AsIs) return floor ? floor->point : spot;
  // Second try from 10 above the spot, with a reach of 11, so it finds floors from 10 above to 1
  // below. It helps where the ground rises higher than the body behind the target.
  if (!floor) floor = Physics::Raycast(spot + kUp * kClimbHeight, kDown, kClimbHeight + 1, ground);
  return (floor ? floor->point : spot) + kFloorClearance;
}

// The move itself is made when the caster takes this hit.
void QueueTeleport(const SkillCast& cast) {
  const AcBattleObject* target = cast.selected;
  // A hero must still have life; for other kinds of target the life is not looked at. If there is
  // no reachable target, the hit ends where it starts.
  const bool isReachable =
      target && !(target->Type() == battle::TARGET_TYPE::PLAYER && target->Hp() < 1);
  AttackParam hit = AcBattleUtility::CreateForwardAttack(cast.caster, 0);
  hit.to_pos = isReachable ? PlaceBehind(*target, cast.body, Footing::AsIs) : hit.from_pos;
  hit.attr = battle::ATK_ATTR::SKILL;
  hit.card_id = cast.attack.card_id;
  hit.AddParam(SKILL_TELEPORT);
  hit.SetSkillRecordId(cast.Record().id);
  cast.body.SendAttack(hit);
}

// Passes the body through only if it is alive, visible and not in the rocket's stun; null goes in
// and comes out as null.
AcBattleObject* IfExposed(AcBattleObject* body) {
  if (!body || body->Hp() < 1) return nullptr;
  return body->IsHide() || body->IsInvisible() || body->IsDavazoroStun() ? nullptr : body;
}

AcBattleObject* NearestEnemy(const AcBattleObject& own) {
  const int group = AcBattleUtility::GetEnemyGroupId(own.GroupId());
  AcBattleObject* nearest = nullptr;
  float least = kLargestFloat;
  for (const auto& hero : Controller::BattleManager()->GetPlayersByGroupId(group)) {
    AcBattleObject* body = IfExposed(hero->Hero());
    // A body that may not be chosen gets the largest distance, and the test below then skips it
    // even while nothing has been found. On a tie the earlier hero stays. Null is returned if
    // nobody qualifies.
    const float distance = body ? SqrLength(body->Position() - own.Position()) : kLargestFloat;
    if (distance >= least) continue;
    least = distance;
    nearest = body;
  }
  return nearest;
}

void WarpBehind(const SkillCast& cast, AcBattleObject* target, Footing footing) {
  if (target) {
    if (footing == Footing::AsIs || target != cast.selected)
      Controller::SetVarnexTarget(cast.caster, target);
    // Taking over the target's rotation leaves the caster facing its back.
    cast.caster.Warp(PlaceBehind(*target, cast.body, footing), target->Object().Rotation(), false);
  } else {
    // Without a target the caster is warped to where it stands, and the camera step still follows.
    cast.caster.Warp(cast.body.Position(), cast.body.Object().Rotation(), false);
  }
  GlideCameraAfterTeleport(cast.caster);
}

}  // namespace

void CastTeleport(SkillCast& cast, const SkillCast::Effect& effect) {
  switch (effect.skillType) {
    case SKILL_TELEPORT: return QueueTeleport(cast);
    case SKILL_TELEPORT_DEFENSE:
    case SKILL_TELEPORT_OFFENCE:
      // A caster that takes its own hit goes to the land; a teleport after it would undo that.
      if (cast.Record().target == TARGET_ME) return;
      return QueueTeleport(cast);
    case SKILL_TELEPORT_ATTACK:
      return WarpBehind(cast, NearestEnemy(cast.body), Footing::SeekAbove);
    case SKILL_TELEPORT_ATTACK_REVENGE:
      return WarpBehind(
          cast, IfExposed(Controller::BattleManager()->GetLastKillPlayer(cast.caster.UserId())),
          Footing::AsIs);
    case SKILL_COUNTER_TELEPORT_ATTACK: {
      // Here only hiding rules a target out; its life and the other states that IfExposed checks
      // are not asked about.
      AcBattleObject* countered = cast.caster.LastCounterTarget;
      return WarpBehind(cast, countered && !countered->IsHide() ? countered : nullptr,
                        Footing::SeekAbove);
    }
    default: return;
  }
}

}  // namespace varnex
