/*
 * Applies the master data of the animator state that a hero enters to its movement, body, camera
 * and target display, and answers from the same record what the hero may do. UpdateState swaps in
 * the new record and keeps the one before, because CanLargeDamage looks back across queued cards.
 * ResetStateFlag clears the latches shared with the hero's other units once the hero's present
 * condition no longer supports them. Camera lookups end in FindCamera, where buffs can replace the
 * record until the game is over.
 */
#include "battle/hero/hero_state.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/combat/hero_branching.h"
#include "battle/hero/combat/hero_life.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/hero_traits.h"
#include "battle/hero/motion/hero_forces.h"
#include "battle/hero/skill/hero_action_driver.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/players/battle_player.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/battle_hero_effect.h"
#include "battle/presentation/hero_face_texture_controller.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "engine/nav/nav_agent.h"
#include "masterdata/hero/hero_camera_table.h"
#include "masterdata/hero/hero_move_table.h"
#include "masterdata/hero/hero_state_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/records/tunable.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

int CameraIdOf(const AcMasterDataHeroStateRecord& state) {
  const bool isDuel = state.CameraType() == MASTER_HERO_ID::CAM_GAME_START && Flow().Is2on2Battle();
  return isDuel ? MASTER_HERO_ID::CAM_GAME_START_2ON2 : state.CameraType();
}

bool IsStaggered(const AcBattleHero& hero) {
  return hero.IsMidDamage() || hero.IsLargeDamage() || hero.IsUpperDamage();
}

// Any of these makes ResetStateFlag abandon the hero's plans.
bool IsOutOfAction(const AcBattleHero& hero) {
  return IsStaggered(hero) || hero.IsDashDamaging() || hero.IsDowning() || hero.IsStan() ||
         hero.IsDeading() || hero.IsDeadWaiting();
}

}  // namespace

void HeroState::UpdateState() {
  const StateRecord state = FindEnteredState();
  // With no new state, or one without a record, the previous record and all that it set stay in
  // force.
  if (!state) return;
  const AcBattleHero& hero = Hero();
  // This has to come before the calls below, since ApplyCamera reads m_curState.
  m_prevState = std::exchange(m_curState, state);
  m_prevStateTagHashUpdateState =
      std::exchange(m_curStateTagHashUpdateState, hero.GetStateTagHash());
  m_curMove = AcMasterDataHeroMove::GetById(state->MoveType());
  // Without a move record the agent keeps the speed and turning it was last given.
  if (m_curMove) ApplyMove(*m_curMove);
  ApplyToBody(*state);
  ApplyCamera();

  if (m_control.Skills().IsSpecialSkillSyncPosEnable() && hero.IsPreSpecialAttaking() &&
      !hero.IsSpecialAttaking()) {
    m_control.Marks().IgnorePositionSyncWarp = false;
  }
  if (!hero.IsDamaging()) m_latches.m_isTransportDamage = false;
  if (m_control.Traits().ridesRocket && hero.IsPreSpecialAttaking() && hero.IsSpecialAttaking()) {
    AcBattleController::SpecialAttackStateUpdate(m_control, false);
  }
  HeroTargeting& targeting = m_control.Targeting();
  // Each new state hides the target display unless its record shows the attack area. The Dash and
  // Dead reasons for hiding are separate flags, which ResetDash clears.
  targeting.SetHideTargetUIFlag(HideTargetUIFlag::State);
  if (state->visible_attack_area) targeting.ResetHideTargetUIFlag(HideTargetUIFlag::State);
  targeting.OtherTarget = nullptr;
}

// A state's own record goes before that of its tag.
HeroState::StateRecord HeroState::FindEnteredState() const {
  const AcBattleHero& hero = Hero();
  StateRecord state;
  if (hero.TrigChangeState())
    state = AcMasterDataHeroState::GetById(m_control.HeroId(), hero.GetStateHash());
  // The tag is tried only if it changed as well. Going between two states of one tag, neither with
  // a record of its own, finds nothing.
  if (state || !hero.TrigChangeStateTag()) return state;
  return AcMasterDataHeroState::GetById(m_control.HeroId(), hero.GetStateTagHash());
}

void HeroState::ApplyMove(const AcMasterDataHeroMoveRecord& move) const {
  NavAgent& agent = *m_control.GetRig().m_agent;
  // A maximum speed of 4 and a ratio of 1.5 give 6, to which the speed buffs are then applied.
  agent.SetSpeed(WithSpeedBuffs(move.MoveMaxSpeed() * m_control.HeroReal().TotalSpeedRatio()));
  agent.SetAcceleration(move.MoveAccel());
  agent.SetAngularSpeed(move.RotMaxSpeed());
  Hero().SetRotationSpeed(move.RotAccel(), move.RotMaxSpeed());
  if (move.PushPower() <= kSmallestFloat) return;
  // The record gives the push in the hero's own axes. It is normalized after being turned, so the
  // three components set only the direction and PushPower alone the strength.
  const Vec3 direction =
      Hero().Object().TransformDirection({move.PushX(), move.PushY(), move.PushZ()});
  m_control.Forces().Push(
      {.push_vec = Normalize(direction) * move.PushPower(), .isIgnorePushGuardBuff = true});
}

void HeroState::ApplyToBody(const AcMasterDataHeroStateRecord& state) const {
  AcBattleHero& hero = Hero();
  hero.HeroAnimation()->SetTargetLookIKWeight(state.lookat_weight);
  // The state's rate and the hero's own are multiplied: 0.5 and 0.8 let 0.4 of a push through.
  hero.SetReceivePushRate(state.receive_push_rate * HeroRecord().dmg_push_rate);
  hero.SetReceivePullRate(state.receive_pull_rate * HeroRecord().dmg_pull_rate);
  // Clears face slot 0, so that an expression from the last state does not linger.
  if (const auto& face = m_control.BattlePlayer()->HeroFaceTextureController())
    face->ResetFacial(0);
}

void HeroState::ApplyCamera() {
  // A state whose camera type the filter refuses keeps the camera of the state before.
  if (m_cameraTypeFilter && m_curState && !m_cameraTypeFilter(m_curState->CameraType())) return;
  const CameraRecord camera = GetCurrentCameraParam();
  if (!camera) return;
  // Recorded for every hero, also for one that owns neither camera.
  m_prevCameraRecord = std::exchange(m_curCameraRecord, camera);
  if (AcBattleController::IsPlayerCameraOwner(m_control))
    AcBattleController::SetPlayerCameraParam(m_control, camera);
  if (AcBattleController::IsCutinCameraOwner(m_control))
    AcBattleController::SetCutinCameraParam(m_control, camera);
}

HeroState::CameraRecord HeroState::GetCurrentCameraParam() {
  return m_curState ? FindCamera(CameraIdOf(*m_curState)) : nullptr;
}

// Works for any state hash of this hero, whether or not the state has been entered.
HeroState::CameraRecord HeroState::GetStateCameraParam(int stateHash) {
  const StateRecord state = AcMasterDataHeroState::GetById(m_control.HeroId(), stateHash);
  return state ? FindCamera(CameraIdOf(*state)) : nullptr;
}

HeroState::CameraRecord HeroState::GetFinishCameraParam() {
  if (!m_curState || m_curState->finish_camera_type == 0) return nullptr;
  return FindCamera(m_curState->finish_camera_type);
}

HeroState::CameraRecord HeroState::FindCamera(int id) {
  const CameraRecord camera = AcMasterDataHeroCamera::GetById(id);
  if (Flow().IsGameEnded()) return camera;
  return OverrideCameraParamForSkill(camera, Hero().GetBuffDebuffList());
}

HeroState::CameraRecord HeroState::OverrideCameraParamForSkill(CameraRecord source,
                                                               const BuffDebuffList& buffs) {
  // The first matching buff in the list decides. A camera override works even without a source
  // camera, while the other effect needs one to copy.
  for (const BuffDebuffPtr& entry : buffs) {
    if (entry->EffectId() == MASTER_CARD_ID::SKILL_CAMERA_OVERRIDE) {
      return AcMasterDataHeroCamera::GetById(ToInt(entry->Param2()));
    }
    if (entry->EffectId() == MASTER_CARD_ID::SKILL_HERO_MODE_CHANGE_ONI) {
      return source ? FixedBehindHero(*source) : nullptr;
    }
  }
  return source;
}

// The master record is copied, because other users share it. Each call refills the same cached
// record, so a pointer returned earlier shows the new values too.
HeroState::CameraRecord HeroState::FixedBehindHero(const AcMasterDataHeroCameraRecord& source) {
  if (!m_cameraParamCache) m_cameraParamCache = MakePtr<AcMasterDataHeroCameraRecord>();
  AcMasterDataHeroCameraRecord& camera = *m_cameraParamCache;
  source.CopyTo(camera);
  camera.reset = MASTER_HERO_ID::CAM_INIT_CHARA_FIX;
  camera.type = MASTER_HERO_ID::CAM_TYPE_NORMAL;
  if (const auto easing =
          AcMasterDataAll::GetById("BATTLE_HERO_PARAMS_RR00_CAMERASTATE_OVERRIDE")) {
    // A negative tunable keeps the source's value; zero is applied.
    if (TunableParam(*easing, 1) >= 0) camera.pos_comp = TunableParam(*easing, 1);
    if (TunableParam(*easing, 2) >= 0) camera.look_comp = TunableParam(*easing, 2);
  }
  return m_cameraParamCache;
}

void HeroState::ResetStateFlag() {
  AcBattleHero& hero = Hero();
  m_control.Attack().LeaveState();
  m_control.Life().LeaveState();
  m_latches.m_trgDashSkillJump = false;
  m_latches.m_trgTaunt = false;
  m_latches.m_ignoreBeltConveyor = false;
  m_latches.m_trgRespawn = false;
  m_latches.m_trgLandCaptureFailed = false;
  _resetTrgLargeDamage();
  ResetDash();
  ResetSkills();
  if (IsOutOfAction(hero) || Flow().IsGameEnded()) AbandonPlans();

  // In these moments the model keeps its fixed level of detail across the change of state.
  const bool isInCloseUp = hero.IsGameWin1st() || hero.IsSpecialAttaking() ||
                           hero.IsSpecialAttackEnding() || hero.IsGameStartWait();
  if (!isInCloseUp) hero.ReleaseFixedLODLevel();
  // An animation cut short may never send its MutekiOff, so leaving the state ends the
  // invincibility, except during a hero skill or a respawn.
  if (!hero.IsSpecialAttaking() && !hero.IsSpecialTrigger() && !hero.IsRespawning())
    hero.SetMuteki(false);
  if (!Flow().IsGameEnded()) m_latches.otherWinAnimation = false;
  if (!hero.IsHeroAction()) m_control.Actions().ResetTimers();
}

// A stagger raised in this very frame outlives the change of state, until it shows.
void HeroState::_resetTrgLargeDamage() {
  // The request survives only if the flow blocks the reset, it was raised in this frame and no
  // stagger shows yet. If one of these fails, it is cleared.
  if (!Flow().BlockResetLargeDamageTrigger() || !m_latches.m_trgLargeDamageTrigger ||
      IsStaggered(Hero())) {
    m_latches.m_trgLargeDamage = false;
  }
}

void HeroState::ResetDash() {
  AcBattleHero& hero = Hero();
  if (!hero.IsDashingAll()) m_latches.m_hidingTimer = 0;
  // All that follows is the end of a dash, so it waits until the hero has left the dashing state.
  if (hero.IsDashing()) return;
  m_control.Branching().StopDashEffect();
  // A dash attack still belongs to the dash, so the amount is kept until that is over too.
  if (!hero.IsDashAttacking()) hero.ResetDashDamageAmount();
  if (!hero.IsMoving()) m_latches.m_dashingTimer = 0;
  if (!hero.IsDeading() && !hero.IsDeadWaiting()) {
    m_control.Targeting().ResetHideTargetUIFlag(HideTargetUIFlag::Dead);
    m_control.Targeting().ResetHideTargetUIFlag(HideTargetUIFlag::Dash);
  }
}

void HeroState::ResetSkills() {
  if (Hero().IsSkillAttacking()) return;
  // From here on HeroEventSink::GetSkillParamGrowth finds no card.
  m_latches.m_execCardSlot = HeroLatches::kNoSlot;
  m_latches.m_canSkillCancel = false;
  // While cards are queued, the lock carries over to the next one.
  if (!m_latches.IsCardQueued()) m_latches.m_isTargetObjLock = false;
}

void HeroState::AbandonPlans() {
  m_control.Skills().CancelSkill();
  m_control.Effect()->ClearCardStock();
  // Only a land target is let go; a target of another kind stays.
  if (IsLand(m_control.TargetObj())) m_control.Targeting().Release();
  Hero().CancelLandCapture();
  m_latches.m_trgLandCapture = false;
}

bool HeroState::CanMove() const {
  return !m_latches.m_isInvalidMove && !m_latches.m_isAttackRigid &&
         (!m_curState || m_curState->can_move);
}

// Before the first record is known, attacks and skills are refused, whereas moving, being pulled
// or pushed and large damage are not ruled out by the state.
bool HeroState::CanAttack() const { return m_curState && m_curState->can_attack; }

bool HeroState::CanSkill() const { return m_curState && m_curState->can_skill; }

bool HeroState::AllowsPull() const { return !m_curState || m_curState->can_pull; }

bool HeroState::CanPull() const {
  return AllowsPull() && !m_latches.m_ignorePullAndPushOneFrameOnWarp;
}

bool HeroState::CanPush() const { return !m_curState || m_curState->can_push; }

bool HeroState::CanLargeDamage() const {
  // The idle moment between two queued cards counts as part of the first.
  const bool isBetweenCards = m_prevState && m_latches.IsCardQueued() &&
                              m_prevStateTagHashUpdateState == AcBattleHero::SkillHash &&
                              m_curStateTagHashUpdateState == AcBattleHero::IdleHash;
  // With a card queued, going from a Skill state to Idle still uses the Skill record, so a card
  // that forbids large damage goes on doing so in the gap.
  const StateRecord& state = isBetweenCards ? m_prevState : m_curState;
  if (!state) return true;
  return state->can_ldamage &&
         !Hero().HasBuffDebuffByEffectId(MASTER_CARD_ID::SKILL_IGNORE_DAMAGE_MOVE);
}

bool HeroState::CanHide() const { return Hero().IsDashingAll() && CheckHidingThreshold(); }

bool HeroState::CheckHidingThreshold() const {
  const auto threshold = AcMasterDataAll::GetById("HR_ACTION_THRESHOLD");
  // Parameter 2 is the time and parameter 1 the speed. A time of 1 with an offset of -0.3 is
  // reached at 0.7.
  return m_latches.m_hidingTimer >=
             TunableParam(*threshold, 2) + m_latches.hidingTimeThresholdOffset &&
         IsAsFastAs(TunableParam(*threshold, 1));
}

bool HeroState::IsAsFastAs(float speed) const {
  // Scaled by the same ratio and buffs as the agent's speed in ApplyMove, so a faster hero also
  // has to run faster to hide. Squares are compared to save a root.
  const float needed = WithSpeedBuffs(speed * m_control.HeroReal().TotalSpeedRatio());
  return SqrLength(Hero().Speed()) >= needed * needed;
}

bool HeroState::IsPosSyncFast() const {
  // Dash input counts only together with m_hasDash; move input is enough by itself.
  return CanMove() && (m_latches.m_isInputMove || (m_latches.m_hasDash && m_latches.m_isInputDash));
}

float HeroState::ReceivePushRate() const {
  // Until the hero exists and is ready, pushes count in full.
  return m_control.Hero() && Hero().IsReady() ? Hero().ReceivePushRate() : 1;
}

}  // namespace varnex
