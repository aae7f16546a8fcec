/*
 * Runs the life of an object that a skill leaves in the world, as a state machine stepped once per
 * update. After an optional wait it emits until its kind of life ends it, either through Fire,
 * which delivers the attack after a delay, or directly in Ending. Ending takes it out of the
 * battle, and the object is destroyed once its effects are no longer shown. Other devices' orders
 * to fire or end arrive as flags that the steps read, while positions are followed in the physics
 * step.
 */
#include "battle/skills/range/battle_skill_range.h"

#include "app/audio/audio_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/queries/teams.h"
#include "battle/skills/buffs/battle_buff_debuff_area.h"
#include "battle/skills/effects/skill_effects.h"
#include "battle/skills/heroes/battle_skill_tracking.h"
#include "battle/stage/land/stage_land.h"
#include "core/layer_id.h"
#include "engine/base/time.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/tunable.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/battle/network_controller_hub.h"
#include "net/battle/network_sends.h"
#include "net/battle/network_utility.h"
#include "protocol/structure/skill_object.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using namespace SkillRangeKind;

constexpr int GROUND_CHECK_INTERVAL = 5;
// Rays start this far above the object so that a floor level with it is not missed. The reaches
// below include it: 1.1 looks 1 below the object and 30.1 looks 30 below.
constexpr float kRayLift = 0.1f;
constexpr float kLandingReach = 1.1f;
constexpr float kGroundReach = 30.1f;

bool IsShown(const SceneObject* effect) { return effect && effect->IsActiveSelf(); }

AcStageLand* LandOf(const Collider& trigger) {
  const SceneObject& object = trigger.Object();
  if (object.Layer() != LayerId::BattleArea) return nullptr;
  if (object.Tag().find("LandPoint") == std::string::npos) return nullptr;
  const auto* area = object.GetComponent<AcStageLandArea>();
  return area ? area->Land() : nullptr;
}

// A land at full size gives the second parameter. A smaller one gives the first scaled by the
// captured share: 0.8 at a ratio of 0.5 gives 0.4. The table row must exist.
float GaugeRatioOn(const AcStageLand& land) {
  const auto ratios = AcMasterDataAll::GetById("BATTLE_ADD_SKILLGAUGE_RATIO");
  if (land.IsAreaSizeMax()) return TunableParam(*ratios, 2);
  return TunableParam(*ratios, 1) * Flow().GetLandCaptureRatio();
}

}  // namespace

// Needs the skill to be set; the record is dereferenced without a test.
const AcMasterDataCardSkillRecord& AcBattleSkillRange::Record() const {
  return *m_skillParamGrowthLink->SkillParamLink();
}

AcBattleObject& AcBattleSkillRange::OwnerBody() const { return *m_battleHeroControlLink->Hero(); }

LayerMask AcBattleSkillRange::WallMask() {
  return LayerMask::Of({"Default", "StageColliderNoHitHero"});
}

EMoveType AcBattleSkillRange::GetMoveType() const { return MoveTypeOf(Record().area_shape); }

// A record that names no effect file gets no effect type, so neither Fire nor ShowLateRangeEffect
// spawns a range effect for it.
EEffectType AcBattleSkillRange::GetEffectType() const {
  return Record().file.empty() ? EEffectType::None : EffectTypeOf(GetSkillType());
}

bool AcBattleSkillRange::IsNeedSyncPos() const {
  const bool movesItself = IsThrown() || RecordId() == HR_PASSIVE37;
  return !movesItself && GetMoveType() == EMoveType::Stand;
}

bool AcBattleSkillRange::IsThrown() const {
  return RecordId() == HR_PASSIVE04 || RecordId() == HR_ACTION04;
}

bool AcBattleSkillRange::IsNeedCompletionPos() const { return RecordId() != HR_ACTION37; }

// The mark is for the local player's own team only; the other team gets no sign of the object from
// it.
bool AcBattleSkillRange::IsNeedMark() const {
  return IsNeedSyncPos() && RecordId() != SP_SKILL45 && IsMarked(GetSkillType()) &&
         GroupId() == AcBattleController::GetLocalPlayerGroupId();
}

bool AcBattleSkillRange::IsAirWaitSkill() const {
  if (!HeroControl() || !HeroControl()->Marks().DavazoroSpecialKill) return false;
  return RecordId() == HR_PASSIVE04 ||
         (RecordId() == HR_PASSIVE37 && GetSkillType() == SKILL_TRACKING_NEAR);
}

// Looks at every slot of the skill, not just the one this object was made from.
bool AcBattleSkillRange::IsExplosiveSkill() const {
  return std::ranges::any_of(SkillParam()->Slots(), IsExplosiveSkillId, &Parameter::skillType);
}

bool AcBattleSkillRange::IsLocalPlayer() const {
  return HeroControl() && HeroControl()->IsLocalPlayer();
}

bool AcBattleSkillRange::IsEnable() const { return m_area && m_area->IsEnable(); }

void AcBattleSkillRange::SetEnable(bool enable) {
  if (m_area) m_area->SetEnable(enable);
}

void AcBattleSkillRange::SkillEndForcibly() {
  m_IsForceDestroyInLobby = true;
  SkillEnd();
}

void AcBattleSkillRange::OnUpdate() {
  const float seconds = AcGameTimer::Game().deltaTime();
  // The state is read once, so a step that changes it hands over to the next state on the
  // following update.
  switch (m_state) {
    case EState::Prepare: StepPrepare(seconds); break;
    case EState::AirWait: StepAirWait(); break;
    case EState::Emitting: StepEmitting(seconds); break;
    case EState::Fire: StepFire(seconds); break;
    case EState::Ending: StepEnding(); break;
    case EState::EndWait:
      if (!IsShown(m_goEffect) && !IsShown(m_goMark)) DestroySkill();
      break;
    case EState::None:
    case EState::End: break;
  }
  // Counts from the first update, waiting included, whereas the elapsed time that ends a life
  // grows only while emitting.
  m_totalElapsedTime += seconds;
  if (m_PrepareDestroyTime > 0 && m_PrepareDestroyTime < m_totalElapsedTime) Destroy(m_goPrepare);
}

void AcBattleSkillRange::StepPrepare(float seconds) {
  m_prepareTime -= seconds;
  if (m_prepareTime > 0) return;
  m_state = EState::Emitting;
  if (m_goMark) m_goMark->SetActive(true);
  // The area works only from here on, so nothing is affected while the object prepares.
  SetEnable(true);
  if (GetSkillType() == SKILL_HERO_AIRDROP) SetRigidbody(kZero, true, true);
}

// Holds the object until a floor is within 1 below it, then lets its tracking resume. Its life
// does not run down meanwhile, as only the emitting state advances it.
void AcBattleSkillRange::StepAirWait() {
  if (!Physics::Raycast(Position() + kUp * kRayLift, kDown, kLandingReach, WallMask())) return;
  if (m_tracking) m_tracking->SetStopTracking(false);
  m_state = EState::Emitting;
}

void AcBattleSkillRange::StepEmitting(float seconds) {
  // Skips Ending: the object goes at once, without waiting for its effects to play out.
  if (HasLostItsReason()) return DestroySkill();
  if (GetSkillType() == SKILL_SET_LANDPOINT_ON) StepDecoy(seconds);
  if (GetSkillType() == SKILL_SET_DAMAGE_CONTINUOUS) StepContinuousDamage(seconds);
  if (GetSkillType() == SKILL_HERO_TELEPORT_RANGE) StepTeleportRange();
  if (m_turretCtrl && IsLocalPlayer()) StepTurretTarget();
  StepLife(seconds);
  // StepLife may just have moved the object to Fire or Ending; the state is tested again so that a
  // lost floor cannot override that and no late effect appears.
  if (m_isNeedGroundCheck && m_state == EState::Emitting) CheckGround();
  if (m_state == EState::Emitting && !m_goEffect) ShowLateRangeEffect();
}

void AcBattleSkillRange::StepDecoy(float seconds) {
  bool standsOnOwnedLand = false;
  // Empty means that no land here can fill the gauge, which differs from a ratio of 0. It also
  // stays empty without an owner, so the hero is not touched below.
  std::optional<float> gaugeRatio;
  const AcBattleObject* owner = HeroControl() ? &OwnerBody() : nullptr;
  for (const AcStageLand* land : AcBattleController::GetEnteredBattleObjectArea(this)) {
    standsOnOwnedLand |= AcBattleUtility::IsGroupIdRedOrBlue(land->GroupId());
    if (!owner || !land->CanAddSkillGauge(GroupId())) continue;
    // A land that the owner stands in too counts as 0, and the best land wins: 0 from one and 0.4
    // from another give 0.4.
    gaugeRatio = std::max(gaugeRatio.value_or(0), land->IsIn(owner) ? 0 : GaugeRatioOn(*land));
  }
  if (standsOnOwnedLand && !m_goEffect) {
    SpawnRangeEffect();
    SkillEffects::PlayOut(m_goMark);
  }
  if (gaugeRatio && HeroControl()->BattlePlayer()->CanAddSkillGauge()) {
    HeroControl()->BattlePlayer()->AddSkillGauge(seconds, *gaugeRatio);
  }
}

void AcBattleSkillRange::StepContinuousDamage(float seconds) {
  m_continueDamageTimer += seconds;
  if (m_continueDamageTimer < m_SkillParam.param3) return;
  // Keeps the remainder so that the rhythm holds: with a period of 0.5, a timer at 0.52 attacks
  // and goes on from 0.02.
  m_continueDamageTimer -= m_SkillParam.param3;
  m_area->NotifyAttack(m_attackParam);
}

void AcBattleSkillRange::StepLife(float seconds) {
  const ELifeType life = GetLifeType();
  // These kinds leave before the clock and the remote flags are looked at, so neither can end them
  // here.
  if (life == ELifeType::Permanent || life == ELifeType::Unknown) return;
  m_elapsedTime += seconds;
  const bool isTimeUp = m_elapsedTime >= m_lifeTime;
  if (life == ELifeType::TimerFire) {
    // Every device fires when its own clock runs out, but only the owner's announces it. A device
    // that fires because it was told to does not send the message on.
    if (isTimeUp || m_bRemoteFire) Fire(isTimeUp && IsLocalPlayer());
    return;
  }
  if (life == ELifeType::Approach) {
    // Each device watches only the heroes that it drives.
    const bool isSteppedOn = m_area->IsEntered(GroupId(), true, false);
    // The device that saw the step announces it, whoever owns the object, as the others cannot
    // detect it themselves.
    if (isSteppedOn || m_bRemoteFire) return Fire(isSteppedOn);
  }
  if (isTimeUp || m_bRemoteDestroy) m_state = EState::Ending;
}

void AcBattleSkillRange::CheckGround() {
  // Only a device in charge casts the ray: the owner's, or each one for an object with id 0. The
  // counter falls only there and allows one ray in every five updates.
  if ((Id() == 0 || IsLocalPlayer()) && --m_groundCheckFrameCounter <= 0) {
    m_groundCheckFrameCounter = GROUND_CHECK_INTERVAL;
    const LayerMask floors = AcBattleController::GroundMask();
    if (!Physics::Raycast(Position() + kUp * kRayLift, kDown, kGroundReach, floors)) {
      if (Id() != 0) AcNetworkController::SendActionSkillRangeDestroyByGroundLost(Id(), 0);
      m_bDestroyByGroundLost = true;
    }
  }
  // Reached on all devices, so a copy that casts no ray ends here once the owner's report has set
  // the flag.
  if (m_bDestroyByGroundLost) m_state = EState::Ending;
}

void AcBattleSkillRange::ShowLateRangeEffect() {
  const EEffectType type = GetEffectType();
  const bool isAtWork =
      type == EEffectType::OnWork && AimsAtEnemies() && m_area->IsEntered(GroupId(), false, false);
  // The flag makes this happen once, even if the effect has since disappeared. An OnWork effect
  // waits for an enemy in the area; an Emitting one shows at once.
  if (m_hasShownLateEffect || (!isAtWork && type != EEffectType::Emitting)) return;
  m_hasShownLateEffect = true;
  SpawnRangeEffect();
  PlayTriggerSound();
}

bool AcBattleSkillRange::AimsAtEnemies() const {
  return Record().target == TARGET_ENEMY || Record().target == TARGET_ENEMYONE;
}

// Switches the area to its damage range and hides and halts the body, so the hit lands where the
// object was set off. The attack itself goes out from StepFire after the damage delay. An object
// with id 0 is never announced, since no other device knows it by that id.
void AcBattleSkillRange::Fire(bool announce) {
  m_area->SetDamageRange();
  m_state = EState::Fire;
  if (m_goObj) m_goObj->SetActive(false);
  if (m_rigidbody) {
    m_rigidbody->SetVelocity(kZero);
    m_rigidbody->SetAngularVelocity(kZero);
    m_rigidbody->SetUseGravity(false);
  }
  if (GetEffectType() == EEffectType::OnFire) SpawnRangeEffect();
  if (RecordId() != HR_PASSIVE04) PlayTriggerSound();
  if (announce && Id() != 0) AcNetworkControllerHub::SendActionSkillRangeExec(Id(), 0);
}

void AcBattleSkillRange::PlayTriggerSound() const {
  const char* sound = "se_game_skill_trap_on";
  if (RecordId() == CS_PORTAL_BOM00) sound = "se_game_skill_portal_bomb";
  // Tested last, so the explosion sound wins over the portal one.
  if (IsExplosiveSkill()) sound = "se_game_skill_trap_on_explosion";
  AcAudioManager::PlaySe3D(sound, Position());
}

void AcBattleSkillRange::StepFire(float seconds) {
  m_damageDelay -= seconds;
  const bool isDue = m_damageDelay <= 0;
  // Must precede Ending, which switches the area off. An attack without a sender is not delivered,
  // and the object ends without waiting for the delay.
  if (isDue && m_attackParam.sender) Deliver();
  if (isDue || !m_attackParam.sender || m_bRemoteDestroy) m_state = EState::Ending;
}

void AcBattleSkillRange::Deliver() {
  if (GetSkillType() == SKILL_REMOTE_HEAL) {
    return m_area->NotifyHeal(m_attackParam, GroupId(), m_SkillParam.param2);
  }
  // Taken at delivery rather than at setup, so the strike comes from where the object is now.
  if (IsRemoteStrike(GetSkillType())) m_attackParam.from_pos = Position();
  m_area->NotifyAttack(m_attackParam);
}

void AcBattleSkillRange::StepEnding() {
  for (SceneObject* effect : {m_goEffect, m_goMark, m_goPrepare}) SkillEffects::PlayOut(effect);
  LeaveBattle();
  SetEnable(false);
  EndHeroKind();
  m_state = EState::EndWait;
}

// Called from StepEnding and again from DestroySkill, which can also be reached straight from
// emitting. On the usual path the second call finds the object already removed.
void AcBattleSkillRange::LeaveBattle() {
  AcBattleController::LeaveEnteredBattleObjectArea(Ref<AcBattleObject>(this));
  Flow().RemoveSkillRangeObject(Ref(this));
}

void AcBattleSkillRange::DestroySkill() {
  if (GetSkillType() == SKILL_HERO_AIRDROP && m_goObj) {
    AcEffectMaker::MarkAs(SkillEffects::SpawnLike("fx_nh00_supplies_out", *m_goObj, nullptr,
                                                  SkillEffects::Life::Pooled),
                          Object());
  }
  if (GetSkillType() == SKILL_HERO_TURRET_MOVE_MYSELF) {
    ShowMagazineDisposal();
    ReleaseCarriedTurret();
  }
  LeaveBattle();
  m_IsForceDestroyInLobby = false;
  // Set before the object is destroyed, so that OnDestroy does not release a carried turret a
  // second time.
  m_state = EState::End;
  Destroy(&Object());
}

void AcBattleSkillRange::OnDestroy() {
  const bool isCarried = GetSkillType() == SKILL_HERO_TURRET_MOVE_MYSELF;
  // Covers destruction that did not pass through DestroySkill, such as the scene object being
  // removed from outside.
  if (isCarried && m_state != EState::End) ReleaseCarriedTurret();
  // An effect that follows it is not its child.
  Destroy(m_goEffect);
  if (m_area) Destroy(&Object());
}

void AcBattleSkillRange::OnPhysicsStep() {
  // Contacts are gathered afresh for each physics step, so an object that has left does not stay
  // listed.
  if (m_area) m_area->ClearEnterdList();
  if (!m_follower.IsMoving()) return;
  // A record that needs no completion goes straight to the reported place instead of gliding there
  // in steps.
  Object().SetPosition(IsNeedCompletionPos() ? m_follower.Step(Position(), Time::Delta())
                                             : m_follower.Arrive());
}

void AcBattleSkillRange::UpdatePositionByRemoteState(Vec3 reported, float age) {
  Object().SetPosition(m_follower.Receive(Position(), reported, age));
}

void AcBattleSkillRange::ChangePosition(Vec3 delta) { Object().SetPosition(Position() + delta); }

void AcBattleSkillRange::OnTriggerEnter(Collider& other) {
  if (GetSkillType() != SKILL_SET_LANDPOINT_ON) return;
  if (AcStageLand* land = LandOf(other)) land->OnEnter(this);
}

void AcBattleSkillRange::OnTriggerExit(Collider& other) {
  // Must mirror the test in OnTriggerEnter, so that a land that was told of the arrival also hears
  // of the departure.
  if (GetSkillType() != SKILL_SET_LANDPOINT_ON) return;
  if (AcStageLand* land = LandOf(other)) land->OnLeave(this);
}

}  // namespace varnex
