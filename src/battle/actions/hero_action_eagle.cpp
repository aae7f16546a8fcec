/*
 * Runs the bird that accompanies a hero: it follows its owner, or harries one enemy with pecks and
 * a dive. In each frame Update_State picks the destination, the state and the attack, and the
 * later steps blend, move and place the model accordingly. The hits themselves come from SendSkill
 * and use the targets which the state step left behind. SetEnemy is the one place that changes the
 * enemy, on the owner's device freely and on a copy through ApplySync. Setup must come first, as
 * the updates do nothing without an owner.
 */
#include "battle/actions/hero_action_eagle.h"

#include "battle/actions/action_geometry.h"
#include "battle/actions/companions/eagle_intel.h"
#include "battle/actions/hero_action_eagle_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/motion/steering.h"
#include "battle/players/battle_player.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/battle_fx_hero_exec_skill_aura.h"
#include "battle/presentation/camera/camera_manager.h"
#include "battle/presentation/hero/lobby_model_outline.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/formulas/attack_power.h"
#include "battle/rules/queries/target_queries.h"
#include "battle/skills/battle_network_utility.h"
#include "engine/anim/animator.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

// The `skill_index` of the hits in the bird's clips.
enum EagleAttack { kDualAttack, kSoloAttack, kDiveAttack };

constexpr const char* kEventStates[] = {"game_start_front", "game_win_1st", "game_win_1st_loop",
                                        "game_win_2nd", "game_win_3rd"};
constexpr const char* kWinTriggers[] = {"trg_game_win_1st", "trg_game_win_2nd", "trg_game_win_3rd"};
constexpr float kEmitProbeLift = 0.1f;
constexpr float kEmitProbeDepth = 100;

// True while the camera follows this hero through its special attack or the end of it. The
// overhead and live cameras never count.
bool IsInHeroSkillCamera(const AcBattleHeroControl& hero) {
  const AcCameraManager* cameras = AcBattleController::CameraManager();
  if (!cameras || cameras->IsOverheadCamera() || cameras->IsLiveCamera()) return false;
  return cameras->TargetTrans1() == &hero.Object() &&
         (hero.Hero()->IsSpecialAttaking() || hero.Hero()->IsSpecialAttackEnding());
}

}  // namespace

void AcHeroActionEagle::Describe(Schema<AcHeroActionEagle>& schema) {
  schema.VARNEX_FIELD(m_PositionAdjuster).Required();
  schema.VARNEX_FIELD(m_FollowToAttackDistanceThreshold);
  schema.VARNEX_FIELD(m_FollowToMoveDistanceThreshold);
  schema.VARNEX_FIELD(m_MoveToFollowDistanceThreshold);
  schema.VARNEX_FIELD(m_BlendFollowVelocityThreshold);
  schema.VARNEX_FIELD(m_OwnerFollowRotationVelocityThreshold);
  schema.VARNEX_FIELD(m_MoveToDiveAttackDistanceThreshold);
  schema.VARNEX_FIELD(m_MoveToDiveAttackHeightThreshold);
  schema.VARNEX_FIELD(m_MoveToTurnDistanceThreshold);
  schema.VARNEX_FIELD(m_ForcePositionSyncDistanceThreshold);
  schema.VARNEX_FIELD(m_MoveSpeed);
  schema.VARNEX_FIELD(m_MoveAngularSpeed);
  schema.VARNEX_FIELD(m_FollowSpeed);
  schema.VARNEX_FIELD(m_FollowAngularSpeed);
  schema.VARNEX_FIELD(m_OffsetOverheadHeight);
  schema.VARNEX_FIELD(m_OffsetRoundRadius);
  schema.VARNEX_FIELD(m_BlendFollowMoveSpeed);
  schema.VARNEX_FIELD(m_BlendAssaultMoveSpeed);
}

VARNEX_COMPONENT(AcHeroActionEagle);

void AcHeroActionEagle::Setup(AcBattleHeroControl& owner, const AcSkillParamGrowth& skill) {
  // The first slot holds the values for pecking, the second those for the dive and for how long an
  // enemy is followed.
  const AcSkillParamGrowth::Parameter near = skill.GetSkillParam(0);
  const AcSkillParamGrowth::Parameter dive = skill.GetSkillParam(1);
  m_DualAttackPowerRate = near.param1;
  m_SoloAttackPowerRate = near.param3;
  m_SoloAttackTimeLimit = near.param4;
  m_DiveAttackPowerRate = dive.param1;
  m_EnemyFollowTimeLimit = dive.param2;
  // The effects of both slots form one list, which every hit carries, whether peck or dive.
  m_AttackParamBuffer = MakeEffectList({near, dive}, skill.RecordId());

  m_intel = Object().RequireComponent<Eagle_Intel>();
  Join(owner, *owner.Object().RequireComponent<AcHeroActionEagleControlParam>().m_PrefabEagle,
       *m_PositionAdjuster);
  WarpWith(*owner.Hero());
  if (AcBattleController::IsLobby()) OutlineLobbyModel(Object());
}

// Without an enemy the owner is the target, so callers need no null check.
AcBattleHeroControl& AcHeroActionEagle::Target() const { return m_enemy ? *m_enemy : *m_owner; }

void AcHeroActionEagle::SetEnemy(AcBattleHeroControl* enemy, bool allowRemoteUpdate) {
  // Setting the same enemy again must change nothing: ApplySync does so with each status, and the
  // timers would never run out. A copy may not choose for itself, hence the second condition.
  if (enemy == m_enemy || !(allowRemoteUpdate || m_owner->IsLocalPlayer())) return;
  m_enemy = enemy;
  m_DiveAttackTarget = nullptr;
  m_IsAttacked = false;
  m_IsDiveAttacked = false;
  m_SoloAttackTimer = m_SoloAttackTimeLimit;
  m_EnemyFollowTimer = m_EnemyFollowTimeLimit;
  // A trigger stays set until the animator uses it, so a dive meant for the former enemy could
  // otherwise start at the new one.
  m_animator->ResetTrigger("trg_dive_attack");
}

bool AcHeroActionEagle::Plays(AnimName state) const {
  return m_animator->CurrentState().IsName(state);
}

bool AcHeroActionEagle::IsEvent() const {
  return std::ranges::any_of(kEventStates, [this](const char* state) { return Plays(state); });
}

bool AcHeroActionEagle::IsAttacking() const {
  // The dive is read from the animator because no value of m_state is set for it here.
  return m_state == State::NearAttack || Plays("dive_attack");
}

bool AcHeroActionEagle::IsHarrying(const AcBattleObject& target) const {
  return IsAttacking() && m_enemy && m_enemy->Hero() == &target;
}

void AcHeroActionEagle::OnUpdate() {
  if (!m_owner) return;
  const float deltaTime = AcGameTimer::Obj().deltaTime();
  // The state comes first, since it sets m_state, the enemy and the destination for this frame.
  // The model is placed after the movement, or it would trail the bird by a frame.
  Update_State(deltaTime);
  UpdateBlends(deltaTime);
  Update_Rotate(deltaTime);
  Update_Move(deltaTime);
  Update_Velocity(deltaTime);
  Update_Adjuster();
  Update_Other();
}

void AcHeroActionEagle::OnLateUpdate() {
  if (!m_owner) return;
  const bool isHidden = m_IsInvisibleTimelineEvent || IsInHeroSkillCamera(Target());
  // A zero scale hides the model without switching the object off, so flight and animator go on
  // meanwhile.
  m_PositionAdjuster->SetLocalScale(isHidden ? kZero : kOne);
}

void AcHeroActionEagle::Update_State(float deltaTime) {
  // During a start or victory scene neither destination nor attack is worked out; the animator
  // alone decides when the event is over.
  if (IsEvent()) {
    m_state = State::Event;
    return;
  }
  const bool isOwnerDown = m_owner->Hero()->IsHpZero() || m_owner->IsDavazoroStun();
  const bool isEnemyLost = m_enemy && (m_enemy->Hero()->IsHpZero() ||
                                       !AcHeroActionEagleControl::IsPrey(*m_enemy->Hero()));
  // On a copy this does nothing, and the enemy stays until the owner's status says otherwise.
  if (isOwnerDown || isEnemyLost) SetEnemy(nullptr, false);

  m_intel->SetDistination(FindDestination());
  const Vec3 toDestination = m_intel->Distination() - Object().Position();
  const float groundDistance = Length(Flat(toDestination));
  const bool hasArrived = groundDistance <= m_MoveToFollowDistanceThreshold;
  // Arrival is judged along the ground, departure by the full distance, and between the two the
  // former state stays, which stops flickering at the border. With limits of 1 and 3, a bird that
  // has arrived follows until it is more than 3 away, then moves until it is within 1.
  if (hasArrived || Length(toDestination) > m_FollowToMoveDistanceThreshold) {
    m_state = hasArrived ? State::Follow : State::Move;
    m_animator->SetBool("bool_move", !hasArrived);
  }

  if (m_enemy) {
    // Called after the choice above, so that Peck can replace Follow or Move with NearAttack.
    Harry(toDestination, deltaTime);
  } else {
    m_animator->SetBool("bool_turning",
                        !isOwnerDown && groundDistance <= m_MoveToTurnDistanceThreshold);
    ShowAttack(false, 0);
  }
}

void AcHeroActionEagle::Harry(Vec3 toDestination, float deltaTime) {
  const bool canDive = Length(toDestination) <= m_MoveToDiveAttackDistanceThreshold &&
                       std::abs(toDestination.y) <= m_MoveToDiveAttackHeightThreshold;
  m_animator->SetBool("bool_dive_attack", canDive);
  // The exchange is reached only when a dive is possible, so the one dive for each enemy is not
  // spent from afar. SetEnemy allows the next.
  if (canDive && !std::exchange(m_IsDiveAttacked, true)) {
    m_animator->SetTrigger("trg_dive_attack");
    // Kept apart from m_AttackTarget, which HoldAttack clears while the dive may still have its
    // hit to land.
    m_DiveAttackTarget = m_enemy;
  }

  const bool isInReach = Length(toDestination) <= m_FollowToAttackDistanceThreshold;
  // This stays set until the enemy changes, so the follow time also runs while the enemy is out of
  // reach.
  if (isInReach) m_IsAttacked = true;
  // Its patience runs only once it has arrived.
  if (m_IsAttacked) m_EnemyFollowTimer = std::max(m_EnemyFollowTimer - deltaTime, 0.0f);
  // Tested before the reach, or an enemy that stays close would be pecked without end. On a copy
  // GiveUp stops the attack but leaves the enemy in place.
  if (m_IsAttacked && m_EnemyFollowTimer <= 0) {
    GiveUp();
  } else if (isInReach) {
    Peck(deltaTime);
  } else {
    HoldAttack();
  }
}

void AcHeroActionEagle::Peck(float deltaTime) {
  m_state = State::NearAttack;
  m_AttackTarget = m_enemy;
  // The owner has to be attacking this very enemy. As long as it does, both timers are refilled,
  // so the bird gives up only some time after the owner has turned away.
  const bool isDual = m_owner->Hero()->IsAttacking() && m_owner->TargetObj() == m_enemy->Hero();
  if (isDual) {
    m_SoloAttackTimer = m_SoloAttackTimeLimit;
    m_EnemyFollowTimer = m_EnemyFollowTimeLimit;
  } else if (m_SoloAttackTimer > 0) {
    // The test for a timer above zero makes the bird give up once, at the moment when the solo
    // time runs out.
    m_SoloAttackTimer = std::max(m_SoloAttackTimer - deltaTime, 0.0f);
    if (m_SoloAttackTimer <= 0) GiveUp();
  }
  // GiveUp has cleared m_AttackTarget, and on the owner's device SetEnemy has refilled the solo
  // timer. Without this test the animator would be shown the full time again and go on pecking.
  ShowAttack(isDual, m_AttackTarget ? m_SoloAttackTimer : 0);
}

void AcHeroActionEagle::ShowAttack(bool isDual, float soloTime) {
  m_animator->SetBool("bool_dual_attack", isDual);
  m_animator->SetFloat("float_solo_attack_time", soloTime);
}

void AcHeroActionEagle::HoldAttack() {
  m_AttackTarget = nullptr;
  ShowAttack(false, 0);
}

void AcHeroActionEagle::GiveUp() {
  SetEnemy(nullptr, false);
  HoldAttack();
}

void AcHeroActionEagle::UpdateBlends(float deltaTime) {
  // Moves a parameter toward 0 or 1 at an even pace: a speed of 2 and frames of 0.1 seconds make
  // steps of 0.2, so a full change takes five frames.
  const auto blend = [&](AnimName parameter, bool isOn, float speed) {
    m_animator->SetFloat(parameter, MoveTowards(m_animator->GetFloat(parameter), isOn ? 1.0f : 0.0f,
                                                speed * deltaTime));
  };
  m_animator->SetBool("bool_enemy_target", m_enemy != nullptr);
  blend("blend_follow_move", AverageSpeed() > m_BlendFollowVelocityThreshold,
        m_BlendFollowMoveSpeed);
  blend("blend_assault_move", m_enemy != nullptr, m_BlendAssaultMoveSpeed);
}

void AcHeroActionEagle::Update_Adjuster() {
  // In an event the model stands where the owner does, wherever the bird's own object is.
  const SceneObject& place = m_state == State::Event ? m_owner->Object() : Object();
  m_PositionAdjuster->SetPosition(place.Position());
  m_PositionAdjuster->SetRotation(place.Rotation());
}

void AcHeroActionEagle::Update_Other() {
  const bool glows = m_state != State::Event && m_owner->BattlePlayer()->IsSkillGagueMax();
  glows ? m_aura->StartAura(false) : m_aura->EndAura(false);
}

void AcHeroActionEagle::SendSkill(int index, float rate, int) {
  // The dive has its own target, so its hit lands even if pecking has stopped since.
  const AcBattleHeroControl* target = index == kDiveAttack ? m_DiveAttackTarget : m_AttackTarget;
  // The index comes from the animation clip and picks an entry of powerRates below, so anything
  // outside the three attacks must be turned away here.
  if (!m_owner || !target || index < kDualAttack || index > kDiveAttack) return;
  const float powerRates[] = {m_DualAttackPowerRate, m_SoloAttackPowerRate, m_DiveAttackPowerRate};
  AttackParam hit = AcBattleUtility::CreateSelfAttack(*m_owner->Hero());
  hit.attr = battle::ATK_ATTR::HERO_ACTION;
  hit.attr2 = battle::ATK_ATTR_2::REMOTE_ATTACK;
  hit.hit_pos = AcBattleUtility::CalcAttackHitPosition(*m_owner->Hero(), *target->Hero());
  // A total attack of 1000, a power rate of 0.5 and a clip rate of 0.2 give a power of 100.
  hit.power = ToInt(m_owner->HeroReal().TotalAttack() * powerRates[index] * rate);
  hit.param = m_AttackParamBuffer;
  AcBattleController::NotifyAttack(m_owner, target->Hero(), hit);
}

void AcHeroActionEagle::SendCustom(const std::string& command, std::span<const std::string>,
                                   std::span<const int>, std::span<const float>) {
  // The flag is applied in OnLateUpdate and holds until the opposite command comes; other commands
  // are ignored.
  if (command == "invisible") m_IsInvisibleTimelineEvent = true;
  if (command == "visible") m_IsInvisibleTimelineEvent = false;
}

void AcHeroActionEagle::SpecialSkill() {
  AcBattleObject* aimed = m_owner->Targeting().LastSpecialSkillTargetObj;
  // These values are kept as they are at the moment of the skill, so later changes of enemy or
  // movements of the target do not shift its origin. Without an aimed target the owner's hero
  // takes that place.
  m_TargetAsOfSpecialSkill = Target().Hero();
  m_SpecialSkillTarget = aimed ? aimed : m_owner->Hero().Get();
  m_SpecialSkillEmitPosition = m_SpecialSkillTarget->Position();
}

Vec3 AcHeroActionEagle::GetHeroSkillEmitPosition() const {
  // The probe starts a little above the point, so that a target standing exactly on the ground
  // does not begin below it. Where no ground is found, the stored point itself is used.
  return FindGround(m_SpecialSkillEmitPosition + kUp * kEmitProbeLift, kEmitProbeDepth)
      .value_or(m_SpecialSkillEmitPosition);
}

void AcHeroActionEagle::PlayEvent(AnimName trigger) {
  m_animator->SetTrigger(trigger);
  // An idle trigger left over from before would otherwise cut the event short.
  m_animator->ResetTrigger("trg_force_idle");
}

void AcHeroActionEagle::OnOwnerGameStart(bool isFront) {
  PlayEvent(isFront ? "trg_game_start_front" : "trg_game_start_back");
}

void AcHeroActionEagle::OnOwnerGameWin(int rank) {
  // Ranks count from 1, so rank 2 takes the second trigger. A rank outside the table plays
  // nothing.
  if (rank >= 1 && rank <= std::ssize(kWinTriggers)) PlayEvent(kWinTriggers[rank - 1]);
}

void AcHeroActionEagle::PrepareSync(structure::SyncHeroInfo& info) {
  using namespace AcNetworkUtility;
  // The special skill's values go along with the position and the enemy, so a copy has the same
  // origin and targets for the skill.
  info.eagleStatus = MakePtr<structure::EagleStatus>(structure::EagleStatus{
      .id = m_owner->Hero()->Id(),
      .position = ConvertVectorToPosition(Object().Position()),
      .rotationY = Object().EulerAngles().y,
      .target = m_enemy ? CreateTargetId(m_enemy->Hero()) : nullptr,
      .specialSkillPosition = ConvertVectorToPosition(m_SpecialSkillEmitPosition),
      .specialSkillTarget = CreateTargetId(m_SpecialSkillTarget),
      .targetAsOfSpecialSkill = CreateTargetId(m_TargetAsOfSpecialSkill)});
}

void AcHeroActionEagle::ApplySync(const structure::SyncHeroInfo& info) {
  using AcNetworkUtility::ConvertPositionToVector;
  using Controller = AcBattleController;
  const Ptr<structure::EagleStatus>& status = info.eagleStatus;
  // A status may be absent or belong to another hero's bird.
  if (!status || status->id != m_owner->Hero()->Id()) return;
  // Passing true is what lets a copy change its enemy. A status without a target sends the bird
  // back to its owner.
  SetEnemy(Controller::GetHeroOf(Flow().GetTargetObject(status->target)), true);
  m_SpecialSkillTarget = Flow().GetTargetObject(status->specialSkillTarget);
  m_TargetAsOfSpecialSkill = Flow().GetTargetObject(status->targetAsOfSpecialSkill);
  m_SpecialSkillEmitPosition = ConvertPositionToVector(status->specialSkillPosition);

  const Vec3 position = ConvertPositionToVector(status->position);
  // Small differences are left alone, since the bird flies by itself on each device and constant
  // corrections would make it jerk. Beyond the threshold it is put at the sent place with the sent
  // heading.
  const bool hasDrifted =
      Distance(position, Object().Position()) > m_ForcePositionSyncDistanceThreshold;
  if (status->position && hasDrifted) WarpFreeFly(position, AngleAxis(status->rotationY, kUp));
}

}  // namespace varnex
