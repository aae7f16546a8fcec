/*
 * Drives a healing companion that follows its owner hero. SetUp ties it to the owner and must run
 * before the updates, since OnUpdate disposes of a companion without an owner. Each frame it
 * copies the owner's life state, notes whether a pose is playing, picks a pace, chooses between
 * healing and following, and then steers a separate navigation agent towards the owner. When
 * walking cannot close the gap, it warps back. The heal itself is not applied by the update but by
 * the "heal" command that arrives in SendCustom.
 */
#include "battle/hero/companion/battle_hero_reziri_control.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/companion/battle_hero_reziri.h"
#include "battle/hero/hero_target_marker.h"
#include "battle/hero/motion/steering.h"
#include "battle/hero/motion/surroundings.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/players/battle_player.h"
#include "battle/presentation/battle_fx_setupper.h"
#include "battle/presentation/battle_hero_effect.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/presentation/hero/lobby_model_outline.h"
#include "battle/presentation/hero_face_texture_controller.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_utility.h"
#include "battle/skills/effects/skill_effects.h"
#include "common/game_utility.h"
#include "core/scene/lc_utility_scene.h"
#include "core/update_order.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "engine/render/renderers/lod_switcher.h"
#include "engine/scene/schema.h"
#include "masterdata/hero/hero_move_table.h"
#include "masterdata/hero/hero_state_table.h"
#include "masterdata/sound/sound_tables.h"

namespace varnex {
namespace {

using Reziri = AcBattleHeroReziri;

// Started when the companion comes back to life; OnUpdate runs it down to 0.
constexpr float kRespawnSyncOffSeconds = 1;
constexpr float kOtherFloorHeight = 2;
// The search for the mesh widens from the one radius to the other, and is then given up.
constexpr float kMeshSearchMinRadius = 0.5f;
constexpr float kMeshSearchMaxRadius = 2;
constexpr float kMeshSearchSeconds = 10;
// The speed limits are squared to be compared with SqrLength without a root: 0.05 is a speed of
// about 0.22, and 7 one of about 2.65.
constexpr float kStandingSpeedSquared = 0.05f;
constexpr float kMovingSpeedSquared = 0.0001f;
constexpr float kLeapingSpeedSquared = 7;
constexpr float kLookAhead = 5;
constexpr float kLookRate = 1.5f;
constexpr int kFootstepGroup = 10;

// The states in which IsEvent pins the companion to its owner. GameStartHash is left to
// IsStartEvent, which stops the following but does not cause a warp each frame.
constexpr int kPoses[] = {Reziri::GameStart_EventHash,
                          Reziri::GameStart_Event_BackHash,
                          Reziri::GameWin1stHash,
                          Reziri::GameWin2ndHash,
                          Reziri::GameWin3rdHash,
                          Reziri::GameWin1st_loopHash,
                          Reziri::TauntHash};

// Null if the hero has no record for the state. Callers must allow for that: without a dash record
// the companion keeps walking.
Ptr<const AcMasterDataHeroMoveRecord> MoveOf(int heroId, int stateHash) {
  const auto state = AcMasterDataHeroState::GetById(heroId, stateHash);
  return state ? AcMasterDataHeroMove::GetById(state->MoveType()) : nullptr;
}

}  // namespace

void AcBattleHeroReziriControl::Describe(Schema<AcBattleHeroReziriControl>& schema) {
  schema.UpdateOrder(UpdateOrder::kHeroControl);
  schema.VARNEX_FIELD(m_agent).Required();
  schema.VARNEX_FIELD(m_dischargePower);
  schema.VARNEX_FIELD(m_stopDistanceAtHero);
  schema.VARNEX_FIELD(m_wallWarpTime);
  schema.VARNEX_FIELD(m_dashDistance);
  schema.VARNEX_FIELD(m_warpDistance);
  schema.VARNEX_FIELD(m_moveStateUpdateTime);
  schema.VARNEX_FIELD(m_warpDelay);
  schema.VARNEX_FIELD(m_warpHeight);
  schema.VARNEX_FIELD(m_targetIsUnreachableTime);
  schema.VARNEX_FIELD(m_healDistance);
  schema.VARNEX_FIELD(m_healDistanceGameSpeedRate);
  schema.VARNEX_FIELD(m_healDistanceMax);
  schema.VARNEX_FIELD(m_korvStopHealDistance);
  schema.VARNEX_FIELD(m_hsEndAdjustPos);
}

VARNEX_COMPONENT(AcBattleHeroReziriControl);

void AcBattleHeroReziriControl::OnCreate() { m_heroReziri = GetComponent<Reziri>(); }

// Neither lies below its object any longer.
void AcBattleHeroReziriControl::OnDestroy() {
  if (m_agent) Destroy(&m_agent->Object());
  Destroy(m_marker);
}

void AcBattleHeroReziriControl::SetUp(AcBattleHeroControl& owner,
                                      const SceneObject& modelTemplate) {
  StandInFor(owner, Object().GetOrAddComponent<AcBattleHeroEffect>());
  owner.AddSynchronizable(*this);
  owner.AddCompanion(*this);
  m_targetPos = m_remotePos = owner.Position();

  // This control receives both the animation events and the custom events of the model.
  HeroReziri().Init(this, this, Instantiate(modelTemplate, &Object()));
  m_heroFaceTextureController = GetComponentInChildren<AcHeroFaceTextureController>();
  HeroReziri().HeroAnimation()->SetFacialReciver(m_heroFaceTextureController);
  Object().AddComponent<AcBattleFxHeroExecSkillAura>().SetParam(
      owner.UserId(), AcBattleFxSetupper::HeroExecSkillParam(),
      AcBattleFxSetupper::HeroExecSkillParamLow(), AcBattleFxSetupper::HeroExecSkillParamNonHdr(),
      GroupArg(owner.Hero()->GroupId()).Is(EGroupId::Blue));
  if (AcBattleController::IsLobby()) OutlineLobbyModel(Object());

  m_walkingMove = m_curMove = MoveOf(owner.HeroId(), Reziri::MoveHash);
  m_dashMove = MoveOf(owner.HeroId(), Reziri::DashHash);
  // FindMeshAgain searches with the same mask, so it does not put the agent on a flying area
  // either.
  m_agent->SetAreaMask(m_agent->AreaMask() & ~MaskOf(NavArea::Fly));
  // As a sibling, the agent does not move along with the body. That is why UpdateAgent compares
  // their heights and OnDestroy removes the agent separately.
  m_agent->Object().SetParent(Object().Parent());
}

void AcBattleHeroReziriControl::InitializeBeforeSetPlayer(const SceneObject& containerTemplate) {
  SceneObject& container = Instantiate(containerTemplate);
  if (auto* marker = container.GetComponentInChildren<IHeroTargetMarker>()) {
    marker->Initialize(HeroReziri());
    marker->SetPivot(HeroReziri());
    // It never has a target.
    marker->SetTarget(nullptr, 0, IHeroTargetMarker::TargetType::Normal);
    marker->EnableSearchAreaUI(false);
    m_marker = dynamic_cast<Component&>(*marker).Object();
  }
  // Only the marker is kept from the container, and m_marker holds it for OnDestroy.
  Destroy(&container);
}

void AcBattleHeroReziriControl::Setting(float speedRate, float healRate, float dashRate) {
  m_speedRate = speedRate;
  m_healRate = healRate;
  m_dashRate = dashRate;
}

bool AcBattleHeroReziriControl::CanMove() const {
  return !m_isDead && Flow().IsGameStarted() && !Flow().IsGameEnded();
}

bool AcBattleHeroReziriControl::IsLocalOwner() const { return m_owner && m_owner->IsLocalPlayer(); }

bool AcBattleHeroReziriControl::IsEvent() const {
  return std::ranges::count(kPoses, HeroReziri().GetStateHash()) > 0 ||
         HeroReziri().IsSpecialAttaking();
}

// Needs an owner, whose start state counts as well as the companion's own.
bool AcBattleHeroReziriControl::IsStartEvent() const {
  return HeroReziri().IsName(Reziri::GameStartHash) ||
         m_owner->Hero()->IsName(Reziri::GameStartHash);
}

// The distance grows with the game speed but never falls below the base. With base 3, rate 2 and
// maximum 5, a time scale of 1.5 gives 4, 2.5 gives 5 and 0.5 stays at 3.
float AcBattleHeroReziriControl::HealDistance() const {
  const float growth = (AcGameTimer::System().localTimeScale() - 1) * m_healDistanceGameSpeedRate;
  return Clamp(m_healDistance + growth, m_healDistance, m_healDistanceMax);
}

void AcBattleHeroReziriControl::OnOwnerGameStart(bool isFront) {
  // The warp comes first so that the pose starts at the owner's place, as it does for the win and
  // the taunt.
  WarpEqualOwner();
  HeroReziri().GameStartEvent(isFront);
}

void AcBattleHeroReziriControl::OnOwnerGameWin(int rank) {
  WarpEqualOwner();
  HeroReziri().GameWin(rank);
}

void AcBattleHeroReziriControl::OnOwnerTaunt() {
  WarpEqualOwner();
  HeroReziri().Taunt();
}

// Needs no warp here: IsEvent holds during the special attack, so OnUpdate keeps the companion at
// the owner.
void AcBattleHeroReziriControl::OnOwnerSpecialAttack() { HeroReziri().Special(); }

void AcBattleHeroReziriControl::OnUpdate() {
  if (!m_owner) return Dispose();
  const float dt = HeroReziri().deltaTime();
  // These two come first because the later steps read m_isDead and m_followsOwner.
  FollowOwnersLife();
  FollowPoses();
  m_moveStateUpdateTimer += dt;
  if (m_moveStateUpdateTimer > m_moveStateUpdateTime) ChoosePace();
  CheckActionBranch();
  if (IsEvent()) {
    WarpEqualOwner();
    TurnLikeOwner();
  }
  UpdateAgent(dt);
  UpdateLook(dt);
  FindMeshAgain(dt);
  m_remoteSyncOffTimer = std::max(0.0f, m_remoteSyncOffTimer - dt);
}

void AcBattleHeroReziriControl::FollowOwnersLife() {
  // Goes on only in the frame in which the owner's state differs from the stored one, so the
  // effects below run once for each death or return.
  if (m_isDead == m_owner->Hero()->IsDeading()) return;
  m_isDead = !m_isDead;
  LcUtility::SetBehaviourEnable(GetComponentInChildren<LodSwitcher>(), !m_isDead);
  // Only the renderers are switched off. The object must keep updating, or it would not notice the
  // owner's return.
  LcUtility::SetRendererEnable(&Object(), !m_isDead);
  if (!m_isDead) {
    m_remoteSyncOffTimer = kRespawnSyncOffSeconds;
    WarpBackOwner();
  } else if (!m_owner->Marks().DavazoroSpecialKill) {
    SceneObject* cubes = SkillEffects::SpawnAt("fx_death_cube_new", Object().Position(),
                                               kNoRotation, SkillEffects::Life::Pooled);
    AcEffectMaker::MarkAs(cubes, Object());
    SkillEffects::SetTeam(cubes, m_owner->Hero()->GroupId());
  }
}

// Poses are seen from close up, so they get the finest model.
void AcBattleHeroReziriControl::FollowPoses() {
  Reziri& body = HeroReziri();
  m_followsOwner = !IsEvent() && !IsStartEvent();
  // Collects state changes until they are handled. While dead, the check below returns before the
  // exchange, so a change made then is applied after the return to life.
  m_isChangeLOD |= body.TrigChangeState();
  if (m_isDead || !std::exchange(m_isChangeLOD, false)) return;
  m_followsOwner ? body.ReleaseFixedLODLevel() : body.FixLODLevel(0);
}

void AcBattleHeroReziriControl::ChoosePace() {
  m_moveStateUpdateTimer = 0;
  const float distance = Distance(Object().Position(), m_owner->Position());
  // Warping for distance alone is left to the owner's own device.
  if (distance > m_warpDistance && IsLocalOwner()) {
    WarpBackOwnerJump(true);
  } else if (m_targetIsUnreachableTimer > m_targetIsUnreachableTime &&
             m_owner->Hero()->IsGround()) {
    // Waits until the owner stands on the ground, so that a jump over a gap does not trigger it.
    WarpBackOwnerJump(true);
    m_targetIsUnreachableTimer = 0;
  } else {
    // With a dash distance of 4, the companion dashes at 6 and walks at exactly 4.
    m_curMove = distance > m_dashDistance && m_dashMove ? m_dashMove : m_walkingMove;
  }
  if (!m_curMove) return;
  m_agent->SetAcceleration(m_curMove->move_acc);
  m_agent->SetAngularSpeed(m_curMove->rot_max);
  HeroReziri().SetRotationSpeed(m_curMove->rot_acc, m_curMove->rot_max);
}

void AcBattleHeroReziriControl::CheckActionBranch() {
  Reziri& body = HeroReziri();
  // Stays false in every branch but the last, so dying, waiting, respawning or the end of the game
  // also ends a running heal.
  bool heals = false;
  if (m_isDead) {
    body.Dead();
  } else if (!body.IsRespawning() && !Flow().IsGameStarted() && IsLocalOwner()) {
    body.WaitStart();
  } else if (body.IsRespawning() || Flow().IsGameEnded()) {
    body.Idle();
  } else {
    heals = WantsToHeal();
    // It stands still while healing and follows only when it does not heal.
    heals ? body.Idle() : Follow();
  }
  body.Heal(heals);
}

// Full HP prevents a new heal but does not break off one whose animation is playing. A standing
// owner is also healed from the second distance: with limits 3 and 5, an owner 4 away is healed
// only while standing.
bool AcBattleHeroReziriControl::WantsToHeal() const {
  const AcBattleHero& owner = *m_owner->Hero();
  if (owner.Hp() >= owner.MaxHp() && !HeroReziri().IsHeal()) return false;
  const bool stands = SqrLength(owner.Speed()) < kStandingSpeedSquared;
  return m_target_dist <= HealDistance() || (stands && m_target_dist <= m_korvStopHealDistance);
}

void AcBattleHeroReziriControl::Follow() {
  Reziri& body = HeroReziri();
  const float speedSquared = SqrLength(body.Speed());
  // Ground below but neither ground nor a wall ahead means an edge; a wall must not set off a
  // jump.
  const bool isAtLedge =
      body.IsGround() && !body.IsFrontGround() && !body.IsCheckGroundedFrontWall();
  const bool isInLeap =
      body.IsJump() || body.IsDashJump() || body.IsLanding() || body.IsDashSkillJumping();
  if (speedSquared > kLeapingSpeedSquared && isAtLedge && !isInLeap) {
    body.Jump();
    if (IsLocalOwner()) Flow().RequestPlayerSync();
  } else {
    body.CancelJump();
  }
  // The speed was read once above, so a call that starts a jump always goes on to Move.
  if (speedSquared <= kMovingSpeedSquared) return body.Idle();
  body.Move(m_curMove == m_dashMove, IsWallAhead(m_contacts.walls, Object().Forward()));
}

void AcBattleHeroReziriControl::UpdateAgent(float dt) {
  const Vec3 position = Object().Position();
  // Height alone is compared here, so an agent left on another floor is brought back while a
  // sideways gap is tolerated.
  if (std::abs(m_agent->Object().Position().y - position.y) > kOtherFloorHeight)
    m_agent->Warp(position);
  // If any condition fails, the agent keeps its last destination.
  if (m_followsOwner && m_agent->PathStatus() != NavPathStatus::Invalid &&
      IsAgentGrounded(*m_agent)) {
    m_targetPos = GroundedDestination(*m_agent, m_owner->Position());
    m_agent->SetDestination(m_targetPos);
  }
  const bool isCutOff = m_agent->PathStatus() == NavPathStatus::Partial;
  // One frame without a partial path resets the timer, so ChoosePace warps only after an unbroken
  // time of being cut off.
  m_targetIsUnreachableTimer = isCutOff ? m_targetIsUnreachableTimer + dt : 0;
}

void AcBattleHeroReziriControl::FindMeshAgain(float dt) {
  float& lostFor = m_navmeshCheckDistanceMaxTimer;
  if (IsAgentGrounded(*m_agent)) {
    lostFor = 0;
    return;
  }
  // The radius grows with the time lost: 0.5 at first, 1.25 after 5 seconds and 2 after 10.
  const float radius =
      Lerp(kMeshSearchMinRadius, kMeshSearchMaxRadius, lostFor / kMeshSearchSeconds);
  if (const auto ground =
          Navigation::SamplePosition(Object().Position(), radius, m_agent->AreaMask())) {
    m_agent->Warp(*ground);
  } else if (lostFor > kMeshSearchSeconds) {
    // Nothing was found even at the widest radius, so the companion returns to its owner and the
    // search starts afresh.
    WarpBackOwnerJump(false);
    lostFor = 0;
  }
  lostFor += dt;
}

void AcBattleHeroReziriControl::UpdateLook(float dt) const {
  const Reziri& body = HeroReziri();
  const AcBattleHero& owner = *m_owner->Hero();
  AcBattleHeroAnimation& animation = *body.HeroAnimation();
  const bool isInHeroSkill = body.IsName(Reziri::SpecialSkillHash);
  // The head follows a target as strongly as the owner's does, except in the hero skill, where the
  // animation alone turns it.
  animation.SetTargetLookIKWeight(isInHeroSkill ? 0 : owner.HeroAnimation()->TargetLookIKWeight());
  if (isInHeroSkill) animation.SetDirectSettingLookIKWeight(true);

  SceneObject* gaze = animation.LookAtTransform();
  if (!gaze) return;
  // Looks at the owner's head while following, and otherwise at a point straight ahead. The gaze
  // eases over, so the head does not snap when this changes.
  const Vec3 seen =
      m_followsOwner ? owner.HeadPosition() : body.HeadPosition() + Object().Forward() * kLookAhead;
  gaze->SetPosition(AcGameUtility::CalcInterpolation(gaze->Position(), seen, kLookRate, dt));
}

void AcBattleHeroReziriControl::SendTrg(const HeroTrgEvent& event) {
  // Lets the animation end the fixed detail level of a pose early; other events are ignored.
  if (event.EventType() == HeroEventType::LODAutoOn) HeroReziri().ReleaseFixedLODLevel();
}

void AcBattleHeroReziriControl::SendFootStepSE(SceneObject* bone, Vec3 offset) {
  SendSE({.bone = bone, .groupId = kFootstepGroup, .offset = offset});
}

void AcBattleHeroReziriControl::SendVoice(const HeroVoiceCue& cue) {
  if (!IsForThisPlayer(cue.flags)) return;
  const std::optional<std::string> file =
      AcBattleUtility::CueVoiceFile(cue, m_owner->BattlePlayer());
  if (!file) return;
  const std::string& name = *file;
  // The face controller is optional; without it the voice plays with no lip movement.
  if (m_heroFaceTextureController)
    m_heroFaceTextureController->PlayLipSync(name, m_owner->HeroId());
  m_effect->SendVoice(name, cue.bone, cue.attach, m_owner->UserId(), cue.groupId);
}

void AcBattleHeroReziriControl::SendCustom(const std::string& command, std::span<const std::string>,
                                           std::span<const int>, std::span<const float>) {
  // The animation decides when a heal lands, and each "heal" command gives one. Other commands and
  // the arguments are ignored.
  if (command != "heal" || !m_owner) return;
  AcBattleHero& owner = *m_owner->Hero();
  AttackParam heal = AcBattleUtility::CreateSelfAttack(owner);
  heal.attr = battle::ATK_ATTR::HEAL;
  // A share of the maximum HP, not of what is lost: 4000 HP at a rate of 0.25 gives 1000.
  heal.power = ToInt(static_cast<float>(owner.MaxHp()) * m_healRate);
  // Checked before the heal is sent, so the count depends on the HP before it. At full HP the heal
  // still goes out but is not counted.
  if (owner.GetRatioHp() < 1)
    m_owner->BattlePlayer()->BattlePlayerScore()->AddHeroSkillHealCount(1);
  AcBattleController::NotifyAttack(m_owner, owner, heal);
}

}  // namespace varnex
