/*
 * Drives one hero through a frame and through a physics step. The frame update does nothing until
 * the body is ready and a player is linked; then it settles contacts and target, applies buffs and
 * passives, advances the state, resolves damage, runs the action and ends by clearing the triggers
 * of that frame. The physics step applies pushes, the move and the action's fixed part, then
 * empties the contact records.
 */
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/combat/hero_branching.h"
#include "battle/hero/combat/hero_life.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/hero_look.h"
#include "battle/hero/motion/hero_contacts.h"
#include "battle/hero/motion/hero_forces.h"
#include "battle/hero/motion/hero_locomotion.h"
#include "battle/hero/motion/hero_remote_sync.h"
#include "battle/hero/skill/hero_action_driver.h"
#include "battle/hero/skill/hero_buffs.h"
#include "battle/hero/skill/hero_damage.h"
#include "battle/hero/skill/hero_passive.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/players/battle_param.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "core/time/game_timer.h"
#include "engine/base/time.h"

namespace varnex {

void AcBattleHeroControl::OnUpdate() {
  if (!m_hero->IsReady() || !m_battlePlayer) return;
  const float deltaTime = m_hero->deltaTime();
  Contacts().UpdateDischargeArea();
  Targeting().FollowTarget();
  KillOutsideArea();
  UpdateTimeFreeze();
  if (m_hero->IsRespawning()) m_marks.DavazoroSpecialKill = false;

  Buffs().ApplyBuffDebuff();
  Passive().UpdatePassiveSkill();
  if (IsLocalPlayer() && IsEnableAI()) Locomotion().UpdateAIIdleRandomMove();
  Targeting().UpdateTarget();
  UpdateState(deltaTime);
  Damage().UpdateReservedDamage();
  UpdateDamage();
  Damage().UpdateCombo(deltaTime);
  Branching().UpdateNearObject();
  CheckActionBranch();
  Branching().UpdateAction(deltaTime);
  Look().UpdateLook(deltaTime);
  EndFrame(deltaTime);
}

void AcBattleHeroControl::KillOutsideArea() {
  // The limit's x and z are half widths around the origin, while its y is a floor without a
  // ceiling. With a limit of (50, -10, 50), a hero at (0, 200, 0) is inside and one at (0, -11, 0)
  // is outside.
  const Vec3 limit = AcBattleParam::Instance()->RESTRICTED_PARAM;
  const Vec3 position = Position();
  const bool isInArea =
      position.y >= limit.y && std::abs(position.x) <= limit.x && std::abs(position.z) <= limit.z;
  // Set for local and remote heroes alike, before the two part ways below, and not taken back here
  // when the hero returns.
  if (!isInArea) m_latches.m_isOutOfArea = true;
  // Another player's hero is kept on the stage in every frame, out of the area or not: one that its
  // player's jump sent up past the area's height has left the area by no side.
  if (!IsLocalPlayer()) {
    Remote().KeepOnStage();
    return;
  }
  // Zero health ends the matter, so a dead hero that lies outside is not hit again in each frame.
  if (isInArea || m_hero->IsHpZero()) return;
  // The hero is named as its own owner and sender, and the power is its full health, not what is
  // left of it.
  m_hero->SendAttack({.owner = m_hero,
                      .sender = m_hero,
                      .power = m_hero->MaxHp(),
                      .attr = battle::ATK_ATTR::FALL});
}

// While time is frozen, the living keep their colours.
void AcBattleHeroControl::UpdateTimeFreeze() {
  if (AcBattleTimeScaleManager::IsFreezeTime()) {
    // Chosen anew in each frozen frame, so a hero that dies during the freeze changes to the
    // default layer in its next update.
    m_hero->ChangeModelLayer(m_hero->IsHpZero() ? LayerId::Default : LayerId::KillerObj);
  } else {
    Attack().ResetLocalForceAttackCount();
  }
}

void AcBattleHeroControl::EndFrame(float deltaTime) {
  Attack().EndFrame(deltaTime);
  // On the game's clock, so that a slowed hero's skill still ends on time.
  m_latches.m_specialSkillEndTimer =
      std::max(m_latches.m_specialSkillEndTimer - AcGameTimer::Game().deltaTime(), 0.0f);
  // SendSkill and SendSpecialSkill append to these lists, so a reader has to run before this point
  // in the update.
  Skills().m_trigSkills.clear();
  Skills().m_trigSpecialSkills.clear();
  m_latches.m_trgBackStep = false;
  m_latches.m_ignorePullAndPushOneFrameOnWarp = false;
  m_latches.m_trigSkillJumpAttack = false;
  m_latches.m_trgLargeDamageTrigger = false;
  Life().UpdateDeadWait();
  Locomotion().UpdateMovingDistance();
  Contacts().UpdateWallCollisionEffectDelay(deltaTime);
}

void AcBattleHeroControl::OnPhysicsStep() {
  // Runs even before the body is ready, as do the speed sync and the clearing of contacts below.
  Locomotion().TrackDisplacement();
  if (m_hero->IsReady() && m_battlePlayer) {
    // A step of 0.02 seconds at a local time scale of 0.5 moves the hero by 0.01 seconds.
    const float deltaTime = Time::PhysicsStep() * m_hero->localTimeScale();
    Forces().UpdatePush(deltaTime);
    Locomotion().UpdateMove(deltaTime);
    Actions().FixedUpdateHeroAction(deltaTime);
  }
  Locomotion().RequestSyncOnSpeedChange();
  // The contacts that follow this step fill these again.
  Contacts().EndPhysicsStep();
  Forces().ClearContacts();
  Attack().EndPhysicsStep();
}

}  // namespace varnex
