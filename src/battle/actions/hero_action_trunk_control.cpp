/*
 * Lets the hero send one trunk at a time to guard an ally, and drives both trunks through the hero
 * skill. UpdateChoice offers the allies, Release commits to one, and SetTarget gives the job to
 * the next trunk and calls the other home. On the owner's device AfterUpdate recalls spent trunks
 * and keeps the passive skill in step, while copies follow the snapshots. For the hero skill,
 * StartTrunkHeroSkill must come before StartTrunkHeroSkillLoop, which starts the timers of the
 * fields made by the former.
 */
#include "battle/actions/hero_action_trunk_control.h"

#include "battle/actions/hero_action_trunk.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/skill/hero_passive.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/formulas/attack_power.h"
#include "battle/skills/effects/skill_effects.h"
#include "battle/skills/heroes/battle_skill_trunk_damage_field.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {
namespace {

constexpr int kLeftTrunk = AcHeroActionTrunk::Left;
constexpr int kRightTrunk = AcHeroActionTrunk::Right;
constexpr const char* kTrunkNames[] = {"fx_tm00_trunk_01", "fx_tm00_trunk_02"};
// The slot of the hero skill that holds the orbit's period and radius.
constexpr int kOrbitSlot = 1;

}  // namespace

void AcHeroActionTrunkControl::Initialize() {
  for (const int index : {kLeftTrunk, kRightTrunk}) {
    const SceneObject* object = Own(AcBattleFactory::Instance()->CreateEffect(
        kTrunkNames[index], Hero().Position(), kNoRotation, kOne, 1, nullptr, false, true));
    auto* trunk = object ? object->GetComponent<AcHeroActionTrunk>() : nullptr;
    if (!trunk) continue;
    // shared_from_this needs a controller already held by a Ptr, so this cannot move into the
    // constructor.
    trunk->Setup(shared_from_this(), Control(), Skill(), index);
    m_trunks.emplace_back(trunk);
  }
  m_chargeEffect = CreateOwnEffect("fx_tm00_HA_charge", Hero().Object());
  SkillEffects::SetTeam(m_chargeEffect, Hero().GroupColorId(), &Control());
  ShowAfterEffect(false);
}

AcHeroActionTrunk* AcHeroActionTrunkControl::TrunkAt(int index) const {
  return index >= 0 && index < std::ssize(m_trunks) ? m_trunks[index].Get() : nullptr;
}

AcBattleObject* AcHeroActionTrunkControl::TargetOfTrunk(int index) const {
  const AcHeroActionTrunk* trunk = TrunkAt(index);
  return trunk && trunk->Target() ? trunk->Target()->Hero().Get() : nullptr;
}

bool AcHeroActionTrunkControl::IsProtectedEnable() const {
  return Hero().GetRatioHp() >= ProtectDamageLimitOwner();
}

// Rescales health so that the protection limit reads 0 and full health reads 1. With a limit of
// 0.3, a health of 0.65 gives 0.35 / 0.7 = 0.5.
float AcHeroActionTrunkControl::GetRatioHp() const {
  return InverseLerp(ProtectDamageLimitOwner(), 1, Hero().GetRatioHp());
}

bool AcHeroActionTrunkControl::IsReady(int index) const {
  const AcHeroActionTrunk* trunk = TrunkAt(index);
  return trunk && trunk->IsFree() && !trunk->IsRecharge();
}

bool AcHeroActionTrunkControl::IsFreeTrunk() const {
  return IsReady(kLeftTrunk) || IsReady(kRightTrunk);
}

// Prefers the left trunk when it is ready, else the right. When neither is ready it alternates:
// after Left comes Right, and after Right comes Left.
int AcHeroActionTrunkControl::GetNextTrunk() const {
  const bool passesLeft = IsFreeTrunk() ? !IsReady(kLeftTrunk) : m_lastTrunkIndex == kLeftTrunk;
  return passesLeft ? kRightTrunk : kLeftTrunk;
}

void AcHeroActionTrunkControl::UpdateInternal(float elapsedTime) {
  if (!AcBattleController::IsLobby()) ChoosingAction::UpdateInternal(elapsedTime);
}

void AcHeroActionTrunkControl::UpdateChoice() {
  BattleObjectList allies;
  if (IsFreeTrunk() && IsProtectedEnable()) allies = GetChoosableObjects();
  // Drops heroes that already have a trunk, so the second one is not offered the same ally. A
  // trunk at home yields the owner, who is excluded anyway.
  std::erase_if(allies, [this](AcBattleObject* object) {
    return !AcBattleController::GetHeroOf(object) || object == &Hero() ||
           object == TargetOfTrunk(kLeftTrunk) || object == TargetOfTrunk(kRightTrunk);
  });
  Choose(allies);
  ShowAfterEffect(Chosen() != nullptr);
  ShowReadyRing(Chosen() != nullptr);
}

void AcHeroActionTrunkControl::Release(Vec3 to) {
  // Asked again at release, since health or readiness may have changed after the choice.
  if (!Chosen() || !IsProtectedEnable() || !IsFreeTrunk()) return;
  // Held for SendSkillInternal and for the message below, so it is set before RunAttack.
  m_skillTargetBuffer = Chosen();
  RunAttack(to);
  HeroActionAfter();
  SendSync(kZero, kZero, 0, {}, m_skillTargetBuffer->UserId(), battle::TARGET_TYPE::PLAYER);
}

void AcHeroActionTrunkControl::CancelInternal() {
  ChoosingAction::CancelInternal();
  ShowAfterEffect(false);
}

void AcHeroActionTrunkControl::ShowAfterEffect(bool show) {
  if (m_chargeEffect) m_chargeEffect->SetActive(show);
}

void AcHeroActionTrunkControl::HeroAction(bool heroActionEnabled) {
  for (AcHeroActionTrunk* trunk : m_trunks) trunk->HeroAction(heroActionEnabled);
}

void AcHeroActionTrunkControl::HeroActionAfter() {
  // With a trunk free, GetNextTrunk names a ready one, so TrunkAt cannot return null here.
  if (IsFreeTrunk()) TrunkAt(GetNextTrunk())->HeroActionAfter();
}

// A copy learns of the ally from the owner's snapshots.
void AcHeroActionTrunkControl::SendSkillForSync(Vec3, Vec3, float, int, int, battle::TARGET_TYPE) {
  Hero().HeroActionAfter();
  HeroActionAfter();
}

void AcHeroActionTrunkControl::SendSkillInternal(float, battle::ATK_ATTR) {
  if (IsManual()) SetTarget(m_skillTargetBuffer);
}

void AcHeroActionTrunkControl::SetTarget(AcBattleHeroControl* target) {
  // Settled once before the loop: each SetTarget below can change which trunks are ready, and
  // asking again could name the other one.
  m_lastTrunkIndex = GetNextTrunk();
  for (AcHeroActionTrunk* trunk : m_trunks) {
    const bool isSent = trunk->Index() == m_lastTrunkIndex;
    trunk->SetTarget(isSent ? target : &Control());
    // The trunk's HP is a share of the hero's maximum: 2000 at a rate of 0.25 gives 500.
    if (isSent) trunk->SetHp(ToInt(static_cast<float>(Hero().MaxHp()) * ProtectDamageRate()));
  }
}

void AcHeroActionTrunkControl::AfterUpdate(float) {
  // Copies take their recalls from the snapshots instead.
  if (IsLocal()) RecallSpentTrunks();
  const bool isOwnerDead = Control().IsDead();
  for (AcHeroActionTrunk* trunk : m_trunks) {
    if (trunk->IsDeathVoxel() != isOwnerDead) isOwnerDead ? trunk->Dead() : trunk->Rebirth();
  }
}

// The recall comes before the count, so a trunk called back in this frame no longer counts as
// working. Repeated recalls cost nothing, since the trunk ignores an unchanged target.
void AcHeroActionTrunkControl::RecallSpentTrunks() {
  const bool recallsAll = Control().IsDead() || !IsProtectedEnable();
  int workTrunkCount = 0;
  for (AcHeroActionTrunk* trunk : m_trunks) {
    if (recallsAll || trunk->IsDead()) trunk->SetTarget(&Control());
    if (!trunk->IsFree()) ++workTrunkCount;
  }
  PassiveSkill(workTrunkCount);
}

// The passive skill is on while a trunk is out.
void AcHeroActionTrunkControl::PassiveSkill(int workTrunkCount) {
  // Acts only when the count changes. From 0 to 1 the skill goes on, from 1 to 2 it is left alone
  // if already affecting, and back at 0 its buff is removed.
  if (std::exchange(m_workTrunkCount, workTrunkCount) == workTrunkCount) return;
  if (workTrunkCount < 1) {
    Hero().RemoveBuffDebuffBySkillId(Control().PassiveSkillId());
  } else if (!Control().Passive().IsAffectingPassiveSkill()) {
    Control().Passive().SetEnablePassiveSkill(true);
  }
}

void AcHeroActionTrunkControl::ProtectedDamage(AcBattleObject* protectTarget, int damage,
                                               int attackerUserId, Vec3 fromPos) {
  for (AcHeroActionTrunk* trunk : m_trunks) {
    // A trunk at home has the owner as its target, so protectTarget must be the ally, or idle
    // trunks would take the damage.
    if (!trunk->Target() || trunk->Target()->Hero() != protectTarget) continue;
    trunk->Damage(damage, attackerUserId, fromPos);
  }
}

void AcHeroActionTrunkControl::StartTrunkHeroSkill(int index) {
  AcHeroActionTrunk* trunk = TrunkAt(index);
  if (!trunk) return;
  const Ptr<AcSkillParamGrowth>& skill = Control().HeroReal().HeroSpecialParamGrowth();
  AttackParam attack = AcBattleUtility::CreateAttackParamFromSkillParam(
      Control(), skill, Control().IncreaseAttackCount(), nullptr);
  attack.attr |= battle::ATK_ATTR::SPECIAL;
  const Parameter orbit = skill->GetSkillParam(kOrbitSlot);
  for (const Parameter& effect : attack.Effects()) {
    // The wind-up is tied to the damage field: a skill without that effect does not trigger the
    // trunk's animation.
    if (effect.skillType != MASTER_CARD_ID::SKILL_TRUNK_DAMAGE_FIELD) continue;
    // At once, since the end of the old field would otherwise end the new orbit.
    DestroyNow(trunk->GetComponent<AcBattleSkillTrunkDamageField>());
    trunk->Object().AddComponent<AcBattleSkillTrunkDamageField>().Setup(&Control(), skill, effect,
                                                                        attack, trunk);
    trunk->SpecialSkill(orbit.param1, orbit.param2);
  }
}

void AcHeroActionTrunkControl::StartTrunkHeroSkillLoop() {
  for (AcHeroActionTrunk* trunk : m_trunks) {
    // A trunk without a field has no timer to start but still enters the orbit.
    if (auto* field = trunk->GetComponent<AcBattleSkillTrunkDamageField>()) field->StartTimer();
    trunk->StartSpecialSkill();
  }
}

}  // namespace varnex
