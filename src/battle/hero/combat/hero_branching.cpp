/*
 * Picks, once per frame, the one thing that a hero's body is asked to do. CheckActionBranch() goes
 * down a ladder of reactions, phases of the match and actions; the first rung that returns true
 * decides the frame, and movement is what remains if none does. The order of the tests is
 * therefore the order of priority, and moving one changes what wins. The choice is passed on as
 * requests to the hero and its parts, while m_ignoreMoveAction tells UpdateAction() to leave out
 * the movement handler.
 */
#include "battle/hero/combat/hero_branching.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/combat/hero_dash_attack.h"
#include "battle/hero/combat/hero_life.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/hero_interfaces.h"
#include "battle/hero/hero_state.h"
#include "battle/hero/hero_traits.h"
#include "battle/hero/motion/hero_contacts.h"
#include "battle/hero/motion/hero_locomotion.h"
#include "battle/hero/motion/hero_remote_sync.h"
#include "battle/hero/motion/steering.h"
#include "battle/hero/skill/hero_action_driver.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/players/battle_param.h"
#include "battle/players/battle_player.h"
#include "battle/presentation/battle_hero_effect.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "engine/nav/nav_agent.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"
#include "net/battle/network_controller_hub.h"

namespace varnex {
namespace {

constexpr float kQueuedSkillBlend = 0.1f;
// Speeds are compared squared to spare the root: 7 stands for a speed of about 2.65.
constexpr float kLeapSpeedSquared = 7;
constexpr float kRestSpeedSquared = 1e-10f;

}  // namespace

void HeroBranching::CheckActionBranch() {
  m_ignoreMoveAction = Flow().IsGameResultCutting();
  if (m_ignoreMoveAction) {
    Hero().Idle();
    return;
  }
  // Cleared here and set again only by BranchMove(), so a dash that another branch interrupts
  // counts as a new one afterwards.
  m_wasPreDash = std::exchange(m_isPreDash, false);
  if (!BranchOnReaction() && !BranchOnPhase() && !BranchOnAction()) BranchMove();
}

// Death is resolved first, so that nothing below can keep a dying hero busy.
bool HeroBranching::BranchOnReaction() {
  AcBattleHero& hero = Hero();
  if (m_control.Life().ResolveDeath()) {
    hero.Dead();
    m_ignoreMoveAction = true;
  } else if (FallsInFrozenTime()) {
    m_control.Skills().EndSpecialSkill();
  } else if (hero.IsMidDamage() || hero.IsLargeDamage() || m_latches.m_trgLargeDamage ||
             (hero.IsUpperDamage() && !m_control.IsInputSkillAttack()) || hero.IsDashDamaging()) {
    hero.Idle();
  } else if (m_latches.m_isForcedIdle) {
    hero.ForcedIdle();
  } else if (IsStunned()) {
    hero.Stan();
    m_ignoreMoveAction = true;
  } else if (hero.IsFreezeDebuff()) {
    // Unlike the other cases this asks nothing of the body, not even to idle.
    m_ignoreMoveAction = true;
  } else {
    return false;
  }
  return true;
}

// Returns false only while the match is running and the hero is neither capturing land, respawning
// nor ending its special attack.
bool HeroBranching::BranchOnPhase() {
  AcBattleHero& hero = Hero();
  if (hero.IsLandCapturing() || m_latches.m_trgLandCapture || hero.IsRespawning()) {
    hero.Idle();
  } else if (hero.IsSpecialAttackEnding()) {
    m_ignoreMoveAction = true;
    m_latches.m_isEnableSpecialSkillTimer = false;
    hero.Idle();
  } else if (!Flow().IsGameStarted() && (IsLocal() || !m_control.Marks().IsReceivedFirstAction)) {
    hero.WaitStart();
  } else if (!Flow().IsGameEnded()) {
    return false;
  } else if (AcBattleTimeScaleManager::IsInFreezeActionTime() && hero.IsFreezeTimeBuff() &&
             IsSpecialSkillTimeUp()) {
    FinishSpecialSkill();
  } else {
    hero.Idle();
  }
  return true;
}

// A skill under way comes before a newly requested one, which in turn beats dashes and normal
// attacks.
bool HeroBranching::BranchOnAction() {
  AcBattleHero& hero = Hero();
  HeroDashAttack& dash = m_control.Dash();
  if (hero.IsSpecialAttaking() || hero.IsSkillAttacking()) {
    hero.Idle();
  } else if (m_control.IsInputSkillAttack()) {
    StartCardSkill();
    hero.Idle();
  } else if (IsSpecialSkillTimeUp() && !hero.IsDeading()) {
    // A hero that has just respawned still lies in its dead pose, which the end of the hero
    // skill cannot interrupt: it first moves on, or it would lie there for good.
    FinishSpecialSkill();
  } else if (dash.CheckDashSkillJump()) {
    dash.DashSkillJump(false);
  } else if (IsLocal() && dash.CheckDashAttack()) {
    hero.IsSpecialDashAttackBuff() ? dash.SpecialDashAttack() : dash.DashAttack();
  } else if (m_control.Attack().CheckAttack() || hero.IsDashAttacking()) {
    hero.Attack(m_control.BattlePlayer()->GetRoleType());
  } else if (hero.IsHeroAction()) {
    hero.Idle();
  } else {
    return false;
  }
  return true;
}

// The one who froze time has been thrown off the stage, and must let it run again to die.
bool HeroBranching::FallsInFrozenTime() const {
  const AcBattleHero& hero = Hero();
  return AcBattleTimeScaleManager::IsFreezeTime() && hero.IsFreezeTimeBuff() && hero.IsHpZero() &&
         m_latches.m_isOutOfArea && hero.IsUpperDamage() && !m_latches.m_trgSpecialAttackEnd;
}

// Nobody counts as stunned while time is frozen. A penalty stun ignores invincibility but waits
// for a special attack to finish; a common stun yields to invincibility, and breaks into a special
// attack only for heroes that swap weapons.
bool HeroBranching::IsStunned() const {
  const AcBattleHero& hero = Hero();
  if (AcBattleTimeScaleManager::IsFreezeTime()) return false;
  if (hero.IsPenaltyStunDebuff() && !hero.IsSpecialAttaking()) return true;
  return hero.IsStanDebuff() && !hero.IsMuteki(false) &&
         (!hero.IsSpecialAttaking() || m_control.Traits().swapsWeapons);
}

bool HeroBranching::IsSpecialSkillTimeUp() const {
  // The enable flag has to be tested too, since a timer at zero may also mean that none is
  // running.
  return m_latches.m_isEnableSpecialSkillTimer &&
         m_latches.m_specialSkillEndTimer <= kSmallestFloat;
}

void HeroBranching::FinishSpecialSkill() {
  // The time stays up for more than one frame, so this returns early if the ending has already
  // begun.
  const AcBattleHero& hero = Hero();
  if (hero.IsSpecialAttackEnding() || hero.IsHeroActionAfter() || hero.IsHeroActionAfterTrigger())
    return;
  m_control.Actions().CancelHeroAction();
  m_control.Skills().EndSpecialSkill();
}

// A request that cannot start is dropped, or it would win every later frame too.
void HeroBranching::StartCardSkill() {
  // A direct card request goes before the queue. Without one the queue must not be empty, because
  // front() needs an entry; the caller asks IsInputSkillAttack() first.
  const AcBattlePlayer& player = *m_control.BattlePlayer();
  if (m_latches.IsCardRequested()) {
    if (const auto skill = player.GetSkillRecord(m_latches.m_requestCardSlot)) {
      Hero().Skill(skill->skill_state, StartStateOf(*skill));
    } else {
      m_latches.m_requestCardSlot = HeroLatches::kNoSlot;
    }
    return;
  }
  const auto skill = player.GetSkillRecord(m_latches.m_reservedExecCardSlotQueue.front());
  // A started skill leaves its entry at the front. The entry is dropped only if the skill is
  // missing or refused, and the card stock on show is popped with it to keep the two in step.
  if (skill && Hero().ForceSkill(skill->skill_state, kQueuedSkillBlend)) return;
  m_latches.m_reservedExecCardSlotQueue.pop_front();
  m_control.Effect()->PopCardStock();
}

// Buffs may replace the card's own start state. A Param3 or Param4 of zero or less sets no
// condition, and the last matching buff wins: if two match with Param2 at 2 and then 3, the result
// is 3.
int HeroBranching::StartStateOf(const AcMasterDataCardSkillRecord& skill) const {
  int startState = skill.start_state;
  for (const BuffDebuffPtr& entry : Hero().GetBuffDebuffList()) {
    if (entry->EffectId() != MASTER_CARD_ID::SKILL_CARD_MODIFY_START_STATE) continue;
    if ((entry->Param3() > 0 && skill.IsMatchSkillState(ToInt(entry->Param3()))) ||
        (entry->Param4() > 0 && skill.IsMatchSkillFilterType(ToInt(entry->Param4())))) {
      startState = ToInt(entry->Param2());
    }
  }
  return startState;
}

void HeroBranching::BackStep() {
  if (!Flow().IsGameResultCutting()) Hero().BackStep();
}

void HeroBranching::BranchMove() {
  AcBattleHero& hero = Hero();
  // Dash and ledge are both read before the calls below, because jumping and WantsMove() change
  // the jump state and the speed from which they are worked out.
  const bool dashes = WantsDash();
  if (m_latches.m_trgBackStep && hero.IsGround() && m_control.State().CanMove()) hero.BackStep();
  const bool atLedge = IsAtLedge();
  UpdateJump(atLedge);
  const bool moves = WantsMove(atLedge);
  // True only in the first frame of a dash, so that its start is announced once.
  UpdateDashDirection(dashes && !m_wasPreDash && m_latches.m_hasDash);
  if (moves) {
    hero.Move(dashes, m_control.Contacts().CheckWallHit());
  } else {
    hero.Idle();
  }
  m_isPreDash = dashes;
}

bool HeroBranching::WantsDash() const {
  if (!m_latches.m_isInputDash || SqrLength(Hero().Speed()) < kSmallestFloat) return false;
  // A computer-controlled hero first turns towards its way and dashes only once the remaining
  // angle is small enough.
  return !m_control.IsEnableAI() ||
         std::abs(Hero().DeltaRotY()) <= AcBattleParam::Instance()->AI_IGNORE_INPUT_DASH_ANGLE_HALF;
}

bool HeroBranching::IsAtLedge() const {
  const AcBattleHero& hero = Hero();
  if (hero.IsJump() || hero.IsDashJump() || hero.IsLanding() || hero.IsDashSkillJumping())
    return false;
  // Fast enough, standing on ground, with none ahead and no wall there either.
  return SqrLength(hero.Speed()) > kLeapSpeedSquared && hero.IsGround() && !hero.IsFrontGround() &&
         !hero.IsCheckGroundedFrontWall();
}

void HeroBranching::UpdateJump(bool atLedge) {
  // A copy does not leap on its own judgement: its agent has to be steering it, or its owner must
  // have jumped.
  const bool jumps = atLedge && (IsLocal() || m_control.GetRig().m_agent->IsEnabled() ||
                                 m_control.Remote().IsRemoteJump());
  jumps ? Hero().Jump() : Hero().CancelJump();
  if (jumps && IsLocal()) Flow().RequestPlayerSync();
  // Companions hear of it in every frame that reaches this point, also when there is no jump.
  for (IHeroCompanion* companion : m_control.Companions()) companion->OnOwnerJump(jumps);
}

bool HeroBranching::WantsMove(bool atLedge) {
  AcBattleHero& hero = Hero();
  if (m_control.GetRig().m_agent->IsEnabled()) return SqrLength(hero.Speed()) > kRestSpeedSquared;
  if (IsLocal() || !atLedge) return m_latches.m_isInputMove;
  if (m_control.Remote().IsRemoteJump()) {
    // Gives back the speed that was put aside while the copy waited at the edge.
    hero.UnstashGroundSpeed();
    return m_latches.m_isInputMove;
  }
  // A copy waits at the edge until its owner is known to have jumped.
  m_control.Remote().ResetRemotePos(hero.Position());
  hero.StashGroundSpeed();
  hero.ClearGroundSpeed();
  return false;
}

// The player's dash sets off where the camera looks.
void HeroBranching::UpdateDashDirection(bool startsDash) {
  // Copies, computer-controlled heroes and those not dashing simply take the way they face.
  if (!IsLocal() || !m_latches.m_isInputDash || m_control.IsEnableAI()) {
    m_latches.m_dashDir = Hero().Object().Forward();
    return;
  }
  // The direction is fixed once the dash runs, so turning the camera does not bend it.
  if (Hero().IsDashing() || !AcBattleController::IsPlayerCameraOwner(m_control)) return;
  m_latches.m_dashDir =
      Normalize(Flat(AcBattleController::GetBattleCameraTargetRotation() * kForward));
  if (startsDash)
    AcNetworkControllerHub::SendActionDashBegin(m_control.UserId(), Hero().Position(),
                                                m_latches.m_dashDir);
}

}  // namespace varnex
