/*
 * Moves a hero or throws it off its feet. ApplyMotionEffect maps an effect type to one handler and
 * ignores types it does not know. The handlers differ mainly in what stops them: invincibility, a
 * guard, or a missing flag on the attack; the jump and the healing return ask for none of these.
 * Pushes mostly go through Push, while relocations warp the hero and let the camera glide after
 * it. All this runs after the hit's HP change; the healing return changes the HP again and reports
 * that itself.
 */
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_life.h"
#include "battle/hero/hero_state.h"
#include "battle/hero/motion/hero_forces.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/players/battle_player.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/camera/camera_steps.h"
#include "battle/rules/damage/hit.h"
#include "battle/rules/formulas/push_formulas.h"
#include "battle/rules/presentation/rule_effects.h"
#include "battle/rules/queries/teams.h"
#include "battle/stage/land/stage_land.h"
#include "battle/stage/stage_manager.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/id_sets.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/records/vocabulary/master_hero_id.h"

// The effects of a hit that stagger, push, pull or relocate the victim.
namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using battle::ATK_ATTR;
using battle::ATK_ATTR_2;
using Controller = AcBattleController;
using Effect = Hit::Effect;

void Push(const Hit& hit, const Effect& effect) {
  AcBattleUtility::CalcPushParam(hit.victim, hit.attack, effect, hit.attacker,
                                 hit.Has(ATK_ATTR::GUARD_ENABLED));
}

// All the conditions must hold, and a guard that stops the stagger stops the push as well, unlike
// in PushDown.
void Stagger(const Hit& hit, const Effect& effect, void (HeroLife::*reaction)()) {
  if (hit.isMuteki || hit.IsGuardBlocked(effect.skillType)) return;
  if (!hit.CanKnockDown() || !hit.Has(ATK_ATTR::DAMAGE_SKILL)) return;
  (hit.victim.Life().*reaction)();
  Push(hit, effect);
}

// Asks for UPPER_ENABLED alone, so neither invincibility nor a guard is tested here.
void Launch(const Hit& hit, const Effect& effect) {
  if (!hit.Has(ATK_ATTR_2::UPPER_ENABLED)) return;
  hit.victim.Life().UpperDamage();
  Push(hit, effect);
}

void PushDown(const Hit& hit, const Effect& effect) {
  if (hit.isMuteki) return;
  // A guard saves the hero from falling but not from being pushed.
  if (!hit.IsGuardBlocked(effect.skillType) && hit.CanKnockDown()) hit.victim.Life().LargeDamage();
  Push(hit, effect);
}

// Some pushes move an invincible hero too, though hardly any during its hero skill.
void Shove(const Hit& hit, const Effect& effect) {
  const bool coilAlwaysMoves =
      effect.skillType == SKILL_PUSH_TESLA_COIL &&
      IsOneOf(hit.victim.HeroId(), {MASTER_HERO_ID::GK00, MASTER_HERO_ID::LV00});
  // During a hero skill the flag alone is not enough; an invincible hero is then moved only if it
  // is one of these two and the push is the coil's.
  const bool isForced = hit.Has(ATK_ATTR_2::IGNORE_MUTEKI_FOR_PUSH) &&
                        (!hit.body.IsSpecialAttaking() || coilAlwaysMoves);
  if (!hit.isMuteki || isForced) Push(hit, effect);
}

void Carry(const Hit& hit, const Effect& effect) {
  if (hit.isMuteki || !hit.victim.State().CanPush()) return;
  hit.victim.Forces().OverWritePush({effect.param1, effect.param2, effect.param3});
}

void Pull(Hit& hit, float rate) {
  using battle::PULL_PRIORITY;
  if (!hit.Has(ATK_ATTR_2::PULL_ENABLED)) return;
  const AttackParam& attack = hit.attack;
  hit.victim.Forces().Pull(
      AcBattleUtility::CalcPullPos(hit.Record().area_shape, attack.sender, hit.body,
                                   attack.from_pos, attack.to_pos, rate),
      hit.Has(ATK_ATTR::HERO_ACTION) ? PULL_PRIORITY::HERO_ACTION : PULL_PRIORITY::SKILL);
}

// Dereferences the respawn point, so the victim's group and RespawnPointId must name an existing
// one.
const SceneObject& Base(const Hit& hit) {
  return *Controller::GetRespawnPoint(hit.body.GroupId(), hit.victim.RespawnPointId());
}

void Teleport(const Hit& hit, const Vec3& position) {
  hit.victim.Warp(position, false);
  GlideCameraAfterTeleport(hit.victim);
}

void ReturnAndHeal(const Hit& hit) {
  hit.victim.Warp(Base(hit).Position(), Base(hit).Rotation(), false);
  // Works on a copy, so the power and flags of the attack stay unchanged for the remaining effects
  // and for Announce.
  AttackParam heal = hit.attack;
  // A share of the full life: 2000 MaxHp at 0.25 heals 500.
  heal.power = ToInt(static_cast<float>(hit.body.MaxHp()) * hit.attack.GetParam1(0));
  heal.attr |= ATK_ATTR::HEAL;
  // Taken just before the heal, since hit.hpBefore dates from before the hit's own HP change.
  const int before = hit.body.Hp();
  const int added = hit.body.AddHp(heal.power);
  AcBattlePlayer& player = *hit.victim.BattlePlayer();
  if (Controller::IsManualPlayer(hit.victim)) player.BattlePlayerScore()->AddHeal(added);
  player.OnDamage(heal, added, false, before);
  Controller::CancelVarnexTarget(hit.victim);
  GlideCameraAfterTeleport(hit.victim);
}

void Banish(const Hit& hit) {
  if (hit.isMuteki) return;
  // Remembered before the warp, because the second visual is left where the hero stood.
  const Vec3 origin = hit.victim.Position();
  Controller::CancelVarnexTarget(hit.victim);
  Teleport(hit, Base(hit).Position());
  hit.victim.SendEffect({.bone = hit.body.HeroAnimation()->FindTransform("Character1_Hips"),
                         .name = "fx_skill_telepo_01",
                         .attach = true,
                         .attachType = HeroAttachType::Position});
  const Ref<SceneObject> gone = SpawnEffect("fx_rb00_special_03", origin);
  if (hit.attacker) AcEffectMaker::Mark(gone.Get(), hit.attacker->Object());
  hit.victim.Marks().IsRespawnByDead = false;
  hit.body.Respawn();
}

void TeleportToLand(const Hit& hit, int groupInDanger) {
  AcStageManager& stage = *Controller::StageManager();
  const Vec3 position = hit.body.Position();
  Ref<AcStageLand> land = stage.GetNearestDangerLand(position, groupInDanger);
  // Falls back from a land in danger to the nearest land for the hero's own group, and with
  // neither to the base.
  if (!land) land = stage.GetNearestLand(position, hit.body.GroupId());
  if (!land) {
    Controller::CancelVarnexTarget(hit.victim);
    Teleport(hit, Base(hit).Position());
    return;
  }
  // The hero stops at the edge on its own side: land at x = 10 with radius 3 and a hero at x = 0
  // with discharge radius 1 give 10 - 4 = 6. A hero at x = 8, already inside, is moved out to 6
  // too.
  const float gap = land->Radius() + hit.body.DischargeRadius();
  Teleport(hit, land->Position() - Normalize(land->Position() - position) * gap);
}

}  // namespace

void ApplyMotionEffect(Hit& hit, const Effect& effect) {
  switch (effect.skillType) {
    case SKILL_LARGE_DAMAGE:
    case SKILL_LARGE_DAMAGE_NODEFENCE:
    case SKILL_SET_LARGE_DAMAGE:
    case SKILL_SET_TIMER_LARGE_DAMAGE:
    case SKILL_DESTROY_BUFF_LARGE_DAMAGE:
    case SKILL_REMOTE_LARGE_DAMAGE:
    case SKILL_LARGE_DAMAGE_STEAL_LIFE:
    case SKILL_IGNORE_BUFF_LARGE_DAMAGE: return Stagger(hit, effect, &HeroLife::LargeDamage);
    case SKILL_MID_DAMAGE:
    case SKILL_MID_DAMAGE_STEAL_LIFE:
    case SKILL_DESTROY_BUFF_MID_DAMAGE:
    case SKILL_MID_DAMAGE_NODEFENCE:
    case SKILL_IGNORE_BUFF_MID_DAMAGE: return Stagger(hit, effect, &HeroLife::MidiumDamage);
    case SKILL_UPPER_DAMAGE_NODEFENCE:
    case SKILL_SET_UPPER_DAMAGE:
    case SKILL_SET_TIMER_UPPER_DAMAGE:
    case SKILL_DESTROY_BUFF_UPPER_DAMAGE:
    case SKILL_REMOTE_UPPER_DAMAGE:
    case SKILL_UPPER_DAMAGE_STEAL_LIFE: return Stagger(hit, effect, &HeroLife::UpperDamage);
    case SKILL_UPPER_DAMAGE: return Launch(hit, effect);
    case SKILL_PUSH_LARGE_DAMAGE: return PushDown(hit, effect);
    case SKILL_PUSH:
    case SKILL_PUSH_TESLA_COIL: return Shove(hit, effect);
    case SKILL_PUSH_OVER_WRITE: return Carry(hit, effect);
    // Pushes first and staggers afterwards, with no test for invincibility or guard.
    case SKILL_JUMP: Push(hit, effect); return hit.victim.Life().UpperDamage();
    case SKILL_PULL: return Pull(hit, effect.param1);
    case SKILL_RETURN: return ReturnAndHeal(hit);
    case SKILL_RETURN_NO_HEAL: return Banish(hit);
    case SKILL_TELEPORT:
      // Works for the caster alone; others that the attack hits stay in place.
      if (hit.attacker == &hit.victim) Teleport(hit, hit.attack.to_pos);
      return;
    case SKILL_TELEPORT_DEFENSE: return TeleportToLand(hit, hit.body.GroupId());
    case SKILL_TELEPORT_OFFENCE:
      // Differs from the defence case in the group whose danger counts; the fallback still uses
      // the hero's own group.
      return TeleportToLand(hit, AcBattleUtility::GetEnemyGroupId(hit.body.GroupId()));
    default: return;
  }
}

}  // namespace varnex
