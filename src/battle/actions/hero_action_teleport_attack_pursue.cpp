/*
 * Marks an enemy that was hit and, when a long enough hold is released, warps the hero behind it.
 * SetTarget chooses the mark on the owner's side and reports it, and SetRemoteTarget repeats it on
 * the copies. BeforeUpdate drops stale marks and keeps the effect on the marked hero in step,
 * while UpdateInternal runs the charge and shows when it is ready. EndInternal fixes the teleport
 * target, starts the attack and sends both to the copies; SendSkillInternal then does the warp.
 * The marked hero and the teleport target are kept apart, so a mark that ends after the release
 * does not stop the warp.
 */
#include "battle/actions/hero_action_teleport_attack_pursue.h"

#include "app/audio/audio_manager.h"
#include "battle/actions/action_geometry.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/presentation/battle_fx_in_out_effect.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/camera/camera_steps.h"
#include "battle/skills/battle_network_utility.h"
#include "battle/skills/effects/skill_effects.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "net/battle/network_sends.h"

namespace varnex {
namespace {

using battle::ATK_ATTR;
using battle::TARGET_TYPE;

constexpr double kSoundFadeSeconds = 0.5;
// The second search for ground, for a place that lies inside a slope.
constexpr float kSlopeProbeHeight = 10;
// The probe starts 10 above the spot, so a depth of 11 takes it to 1 below the spot.
constexpr float kSlopeProbeDepth = 11;
constexpr float kLandingLift = 0.01f;
// One hero's head is elsewhere while it teleports.
constexpr float kTeleportingMarkHeight = 1.2f;

// The mark sits at the head, or at the hero's own position if the model has no such node.
Vec3 MarkPosition(const AcBattleHeroControl& target) {
  if (target.HeroId() == MASTER_HERO_ID::RB00 && target.Hero()->IsTeleporting()) {
    return target.Position() + kUp * kTeleportingMarkHeight;
  }
  const SceneObject* head = target.Object().FindDescendant("Character1_Head");
  return head ? head->Position() : target.Position();
}

}  // namespace

void AcHeroActionTeleportAttackPursue::Initialize() {
  m_myTargetingEffect = CreateOwnEffect("fx_dq00_action", Hero().Object());
  ShowCharged(false);
  Control().AddSynchronizable(*this);
}

void AcHeroActionTeleportAttackPursue::Dispose() {
  Destroy(m_targetEffect);
  Control().RemoveSynchronizable(*this);
  AcHeroAction::Dispose();
}

// Decides whether a hit replaces the current mark; a null target clears it. Hits from damage over
// time are ignored, and copies take their mark from SetRemoteTarget instead.
void AcHeroActionTeleportAttackPursue::SetTarget(AcBattleHeroControl* target, int skillId,
                                                 float distance, ATK_ATTR attr, bool isMountType,
                                                 int skillIndex) {
  if (!IsLocal() || HasAny(attr, ATK_ATTR::DOT)) return;
  // Of the victims of one card, the nearest is marked.
  const bool isCard = skillId != 0 && skillIndex != 0 && !isMountType &&
                      !HasAny(attr, ATK_ATTR::HERO_ACTION | ATK_ATTR::SPECIAL);
  // Hits that do not come from a card always win. Among cards a higher index wins, and within one
  // index the shorter distance: if card 4 hits A at 6, B at 3 and C at 5, the mark goes to A, then
  // to B, and stays there. A late hit of card 3 changes nothing.
  const bool outranks = !isCard || skillIndex > m_skillIndex ||
                        (skillIndex == m_skillIndex && distance < m_targetDistance);
  // Once charged, the mark cannot jump to another hero. Hitting the same hero again still renews
  // it, and null still clears it.
  const bool isLockedOnAnother = m_isCharged && m_target && target && target != m_target;
  if (outranks && !isLockedOnAnother) {
    m_targetDistance = distance;
    m_skillIndex = skillIndex;
    Mark(target);
    ++m_targetCount;
    AcNetworkController::SendActionSendTeleportAttackTargetSync(
        Control().UserId(), ActionTypeNumber(), target ? target->UserId() : 0,
        target ? TARGET_TYPE::PLAYER : TARGET_TYPE::NONE, m_targetCount);
  }
  // With the distance at its largest, a card hit of the same index can take the mark afterwards,
  // however far away its victim is.
  if (!isCard) m_targetDistance = kLargestFloat;
}

void AcHeroActionTeleportAttackPursue::SetRemoteTarget(int targetId, TARGET_TYPE targetType,
                                                       int targetCount) {
  const bool isHero = targetType == TARGET_TYPE::PLAYER;
  // The count rises with each report, so a repeated or late one is dropped: after 5, another 5 or
  // a 4 has no effect.
  if (IsLocal() || targetCount <= m_targetCount) return;
  if (!isHero && targetType != TARGET_TYPE::NONE) return;
  Mark(isHero ? Flow().GetPlayerHero(targetId) : nullptr);
  m_targetCount = targetCount;
}

// Marking the same hero again restarts its time. The generate count is noted so that the mark
// lapses once the body's count has changed.
void AcHeroActionTeleportAttackPursue::Mark(AcBattleHeroControl* target) {
  m_target = target;
  m_targetGenerateCount = target ? target->Hero()->GenerateCount() : 0;
  m_targetKeepStartTime = AcGameTimer::Game().time();
}

float AcHeroActionTeleportAttackPursue::MarkAge() const {
  return AcGameTimer::Game().time() - m_targetKeepStartTime;
}

// Gives the marked body only while it can be teleported to. A hidden body yields null here but
// does not lose its mark in UpdateTargetEnable, so it can become a target again if it is shown
// before the time runs out.
AcBattleObject* AcHeroActionTeleportAttackPursue::GetTarget() const {
  if (!m_target || MarkAge() >= m_keepTime) return nullptr;
  AcBattleHero& body = *m_target->Hero();
  const bool isGone =
      body.IsHide() || m_target->IsDead() || body.GenerateCount() != m_targetGenerateCount;
  return isGone ? nullptr : &body;
}

void AcHeroActionTeleportAttackPursue::BeforeUpdate(float) {
  UpdateTargetEnable();
  UpdateEffect();
}

void AcHeroActionTeleportAttackPursue::UpdateTargetEnable() {
  // Outside a running game the mark is cleared directly on every side, without a report.
  if (!AcBattleController::IsGameRunning()) m_target = nullptr;
  if (!m_target) return;
  const AcBattleHero& body = *m_target->Hero();
  if (Control().IsDead() || m_target->IsDead() || body.IsInvisible() || body.IsDavazoroStun() ||
      body.GenerateCount() != m_targetGenerateCount || MarkAge() > m_keepTime) {
    // Going through SetTarget also reports the loss to the copies. On a copy the call returns at
    // once, so its mark stays until the owner's report arrives. The index 0 lets the next card hit
    // of any index take the mark.
    SetTarget(nullptr, 0, kLargestFloat, ATK_ATTR::NONE, false, 0);
  }
}

void AcHeroActionTeleportAttackPursue::UpdateEffect() {
  const int targetId = m_target ? m_target->UserId() : 0;
  // The effect is rebuilt only when the marked user changes, with 0 for nobody, so renewing a mark
  // does not restart it.
  if (std::exchange(m_targetEffectId, targetId) == targetId) return;
  SkillEffects::PlayOut(std::exchange(m_targetEffect, nullptr));
  if (!m_target) return;
  m_targetEffect = SkillEffects::SpawnUnder("fx_dq00_action_ready", m_target->Object());
  if (!m_targetEffect) return;
  AcEffectMaker::Mark(m_targetEffect, Hero().Object());
  m_targetEffect->SetPosition(MarkPosition(*m_target));
  auto& fade = m_targetEffect->GetOrAddComponent<AcBattleFxInOutEffect>();
  fade.DestroyWhenOut = true;
  fade.PlayIn(true);
}

void AcHeroActionTeleportAttackPursue::StartInternal() {
  m_currentChargeTimer = 0;
  m_isCharged = false;
}

void AcHeroActionTeleportAttackPursue::UpdateInternal(float elapsedTime) {
  m_currentChargeTimer += elapsedTime;
  // The timer runs on after the charge is complete. With a charge time of 1 and no target until
  // 1.5, the own player's ring lights up at the first update after 1.5, without a second wait.
  if (!m_isCharged && m_currentChargeTimer >= m_chargeTime) {
    m_isCharged = true;
    if (GetTarget()) ShowCharged(true);
  }
  if (m_isCharged && !GetTarget()) {
    // The own player's charge completes again as soon as there is a target.
    if (IsManual()) m_isCharged = false;
    ShowCharged(false);
  }
  if (ShowsOtherTarget()) Control().Targeting().OtherTarget = m_target ? m_target->Hero() : nullptr;
}

// True on the owner's side, and on a copy only where the marked hero is the local player's.
bool AcHeroActionTeleportAttackPursue::ShowsOtherTarget() const {
  return IsLocal() || (m_target && m_target->IsLocalPlayer());
}

void AcHeroActionTeleportAttackPursue::ShowCharged(bool isShown) {
  ShowReadyRing(isShown);
  if (m_myTargetingEffect) m_myTargetingEffect->SetActive(isShown);
  // The sound id also tells whether the charge is being shown. UpdateInternal may ask for the same
  // state on many updates in a row, and without this check a repeated request to show would start
  // another sound and lose the id of the first.
  if (isShown == (m_soundId != kNoSound)) return;
  if (isShown) {
    m_soundId =
        AcAudioManager::PlaySe3D("se_dq00_action_original01", Hero().Position(), 0, 0, true);
  } else {
    AcAudioManager::StopSeById(std::exchange(m_soundId, kNoSound), kSoundFadeSeconds);
  }
}

void AcHeroActionTeleportAttackPursue::EndInternal(float totalElapsedTime, Vec3, Vec3 to) {
  AcBattleObject* target = GetTarget();
  // The hold time is tested rather than m_isCharged, which the update clears for a manual hero
  // without a target. A release that comes too early or has no target only tidies up below.
  if (target && IsLocal() && totalElapsedTime >= m_chargeTime) {
    m_teleportTarget = target;
    RunAttack(to);
    SendSync(kZero, to, 0, ATK_ATTR::NONE, target->Id(), target->Type());
  }
  CancelInternal();
}

void AcHeroActionTeleportAttackPursue::CancelInternal() {
  ShowCharged(false);
  if (ShowsOtherTarget()) Control().Targeting().OtherTarget = nullptr;
  m_isCharged = false;
}

void AcHeroActionTeleportAttackPursue::SendSkillForSync(Vec3, Vec3 to, float, int, int targetId,
                                                        TARGET_TYPE targetType) {
  RunAttack(to);
  m_teleportTarget = Flow().GetTargetObject(targetType, targetId);
}

// Taking the target out of the field makes one release warp once: a second call finds null and
// does nothing.
void AcHeroActionTeleportAttackPursue::SendSkillInternal(float, ATK_ATTR) {
  if (const AcBattleObject* target = std::exchange(m_teleportTarget, nullptr)) {
    ExecuteHeroAction(*target);
  }
}

void AcHeroActionTeleportAttackPursue::ExecuteHeroAction(const AcBattleObject& target) const {
  // The spot is sought on the side that the target's back faces. As the warp also takes over the
  // target's rotation, the hero ends up behind it and looks the same way.
  const Vec3 spot = FindPlaceBeside(target, -target.Object().Forward(), Hero());
  std::optional<Vec3> ground = FindFooting(spot, Hero());
  if (!ground) ground = FindGround(spot + kUp * kSlopeProbeHeight, kSlopeProbeDepth);
  AcBattleController::CancelVarnexTarget(Control());
  // If both searches for ground fail, the spot itself is used. Ground at height 2 puts the hero at
  // 2.01.
  Control().Warp(ground.value_or(spot) + kUp * kLandingLift, target.Object().Rotation(), false);
  GlideCameraAfterTeleport(Control());
}

void AcHeroActionTeleportAttackPursue::PrepareSync(structure::SyncHeroInfo& info) {
  info.ombrisaTarget = MakePtr<structure::OmbrisaTarget>();
  info.ombrisaTarget->id = Hero().Id();
  // The age is sent instead of the start time, since the game clock of the receiver may read
  // differently.
  info.ombrisaTarget->targetElapsedTime = MarkAge();
  if (m_target) info.ombrisaTarget->target = AcNetworkUtility::CreateTargetId(m_target->Hero());
}

void AcHeroActionTeleportAttackPursue::ApplySync(const structure::SyncHeroInfo& info) {
  const Ptr<structure::OmbrisaTarget>& record = info.ombrisaTarget;
  if (!record || record->id != Hero().Id()) return;
  m_target = AcBattleController::GetHeroOf(Flow().GetTargetObject(record->target));
  // The start is rebuilt on this side's clock: an age of 2 received at time 100 gives 98, so the
  // mark runs out after the same total time as on the sender's side.
  m_targetKeepStartTime = AcGameTimer::Game().time() - record->targetElapsedTime;
}

}  // namespace varnex
