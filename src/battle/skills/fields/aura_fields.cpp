/*
 * Implements auras that a hero carries and that act on the heroes inside them. Each Initialize
 * calls Attach and fills attack templates; the field base then tracks who is inside, IsValidTarget
 * filters them, and OnUpdate calls Apply for each entry when a tick is due. Apply copies a
 * template, names the carrier as its sender and hands it to the battle controller.
 */
#include "battle/skills/fields/aura_fields.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/queries/target_queries.h"
#include "battle/skills/skill_attacks.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;

// Both withering attacks carry this record id, and Apply searches for it to see whether the
// debuffs are still on a hero, so the two uses must stay the same.
constexpr int ReferenceSkillId = SP_SKILL17;
constexpr float kReachAboveInHeights = 1.5f;

AttackParam WitheringEffects(float seconds, float attackDefenceRatio, float speedRatio) {
  AttackParam effects;
  effects.AddParam(SKILL_DOWN_ATTACK, seconds, attackDefenceRatio);
  effects.AddParam(SKILL_DOWN_DEFENCE, seconds, attackDefenceRatio);
  effects.AddParam(SKILL_DOWN_SPEED, seconds, speedRatio);
  effects.SetSkillRecordId(ReferenceSkillId);
  return effects;
}

bool IsLocalAndAlive(const AcBattleHeroControl* hero) {
  return hero && hero->IsLocalPlayer() && !hero->IsDead();
}

}  // namespace

void AuraField::Attach(AcBattleHeroControl& carrier, int target, float interval,
                       Invincible invincible) {
  heroControl = carrier;
  m_target = target;
  m_invincible = invincible;
  m_ticks = TickClock(interval);
  // For a carrier 2 high, the aura takes heroes from 2 below to 3 above the carrier's position.
  upperYOffset = kReachAboveInHeights * carrier.Hero()->Height();
  lowerYOffset = -carrier.Hero()->Height();
}

int AuraField::HeroSkillTarget(const AcBattleHeroControl& carrier) {
  return carrier.BattlePlayer()->GetSpecialSkillParamGrowth()->SkillParamLink()->target;
}

// Asked again at each contact report, not just on entry. A hero that dies or moves out of the
// height range is no longer marked as present, and the base drops it as if it had left.
bool AuraField::IsValidTarget(AcBattleHeroControl& hero) {
  if (!heroControl || hero.IsDead() || !SkillAttacks::IsOnTargetSide(m_target, *heroControl, hero))
    return false;
  if (m_invincible == Invincible::Spared && hero.Hero()->IsMuteki(true)) return false;
  const float height = hero.Position().y - heroControl->Position().y;
  return lowerYOffset <= height && height <= upperYOffset;
}

void AuraField::OnUpdate() {
  AcBattleSkillFieldBase::OnUpdate();
  // A long frame can owe several ticks. The carrier is tested before each one, since applying the
  // aura may have effects that end it.
  for (int ticks = m_ticks.Advance(FrameTime()); ticks > 0 && heroControl; --ticks) {
    for (const Ptr<ObjectWrapper>& entry : Wrappers()) {
      if (entry->TargetObject) Apply(*entry);
    }
  }
}

// Works on a clone, so that owner, sender and later changes such as heal power stay out of the
// shared template. The carrier is used unchecked and must exist.
AttackParam AuraField::AttackWith(const AttackParam& effects) const {
  AttackParam attack = effects.Clone();
  attack.owner = heroControl->Hero();
  attack.sender = attack.owner;
  return attack;
}

void AuraField::Strike(AcBattleHeroControl& hero, const AttackParam& effects) const {
  AttackParam attack = AttackWith(effects);
  attack.hit_pos = AcBattleUtility::CalcAttackHitPosition(*attack.sender, *hero.Hero());
  AcBattleController::NotifyAttack(heroControl, hero.Hero(), attack);
}

void AcBattleSkillAuraField::Initialize(AcBattleHeroControl& carrier, float interval,
                                        const AcSkillParamGrowth& skill) {
  Attach(carrier, HeroSkillTarget(carrier), interval, Invincible::Affected);
  for (const int slot : {1, 2}) {
    AcSkillParamGrowth::Parameter effect = skill.GetSkillParam(slot);
    // Added before param2 may change below. Despite its name, this buffer serves every target
    // except the carrier.
    paramsBufferForEmemy.AddParam(effect);
    const bool hasOwnRatio =
        effect.skillType == SKILL_UP_ATTACK || effect.skillType == SKILL_UP_DEFENCE;
    // Attack and defence boosts can have a ratio of their own for the carrier. With param2 = 0.1
    // and param3 = 0.3 the others get 0.1 and the carrier 0.3; with param3 = 0 all get 0.1.
    if (hasOwnRatio && effect.param3 > 0) effect.param2 = effect.param3;
    paramsBufferForSelf.AddParam(effect);
  }
  paramsBufferForEmemy.SetSkillRecordId(skill.RecordId());
  paramsBufferForSelf.SetSkillRecordId(skill.RecordId());
}

void AcBattleSkillAuraField::Apply(ObjectWrapper& entry) {
  const bool isCarrier = entry.TargetObject == heroControl.Get();
  const AttackParam attack = AttackWith(isCarrier ? paramsBufferForSelf : paramsBufferForEmemy);
  AcBattleController::NotifyAttack(heroControl, entry.TargetObject->Hero(), attack);
}

void AcBattleSkillHealAuraField::Initialize(AcBattleHeroControl& carrier, int skillRecordId,
                                            float healRatio, float interval) {
  Attach(carrier, HeroSkillTarget(carrier), interval, Invincible::Affected);
  ratio = healRatio;
  paramsBuffer.AddParam(SKILL_REPAIR_NON_AREA_POISON_SILENCE);
  paramsBuffer.SetSkillRecordId(skillRecordId);
}

void AcBattleSkillHealAuraField::Apply(ObjectWrapper& entry) {
  AcBattleHero& body = *entry.TargetObject->Hero();
  // Counted before the local-player test, so healing other players' heroes counts here too: one
  // for each tick on a hero below full HP.
  if (body.GetRatioHp() < 1) {
    heroControl->BattlePlayer()->BattlePlayerScore()->AddHeroSkillHealCount(1);
  }
  // The heal itself is raised only on the device of the hero's own player, so that several devices
  // running the aura do not each heal the hero.
  if (!entry.TargetObject->IsLocalPlayer()) return;
  AttackParam heal = AttackWith(paramsBuffer);
  heal.attr = battle::ATK_ATTR::HEAL;
  // The exchange returns the old flag: the first heal of a stay is a plain HEAL, and later ones
  // are marked HOT too. A hero that leaves and returns gets a new entry and starts over.
  if (std::exchange(entry.Data, true)) heal.attr |= battle::ATK_ATTR::HOT;
  heal.power = ToInt(static_cast<float>(body.MaxHp()) * ratio);
  AcBattleController::NotifyAttack(heroControl, body, heal);
}

void AcBattleSkillSilentAuraField::Initialize(AcBattleHeroControl& carrier, float silentTime,
                                              float interval,
                                              const AcMasterDataCardSkillRecord& record) {
  // The target kind comes from the given record here, not from the carrier's hero skill.
  Attach(carrier, record.target, interval, Invincible::Spared);
  paramsBuffer.AddParam(SKILL_SILENT, silentTime);
  paramsBuffer.SetSkillRecordId(record.id);
}

void AcBattleSkillWitheringAuraField::Initialize(AcBattleHeroControl& carrier, float duration,
                                                 float attackDefenceDownRatio, float speedDownRatio,
                                                 float debuffDuration) {
  // Interval 0 makes Apply run in every frame; its own test for existing debuffs prevents them
  // from being given each time.
  Attach(carrier, HeroSkillTarget(carrier), 0, Invincible::Spared);
  // With a duration of 8 and a debuff duration of 2, a hero inside gets debuffs of 10 seconds, and
  // one that leaves gets 2.
  paramsBufferForRangeIn =
      WitheringEffects(duration + debuffDuration, attackDefenceDownRatio, speedDownRatio);
  paramsBufferForRangeOut =
      WitheringEffects(debuffDuration, attackDefenceDownRatio, speedDownRatio);
}

void AcBattleSkillWitheringAuraField::Apply(ObjectWrapper& entry) {
  AcBattleHeroControl& hero = *entry.TargetObject;
  // A hero that loses the debuffs while still inside gets them again in the next frame.
  if (IsLocalAndAlive(&hero) && !hero.Hero()->HasBuffDebuffBySkillId(ReferenceSkillId)) {
    Strike(hero, paramsBufferForRangeIn);
  }
}

void AcBattleSkillWitheringAuraField::OnObjectExit(ObjectWrapper& entry) {
  // Exits are also reported when the field is disabled, which can happen while the battle is being
  // taken down, so carrier, manager and target may each be gone.
  if (heroControl && AcBattleController::BattleManager() && IsLocalAndAlive(entry.TargetObject)) {
    Strike(*entry.TargetObject, paramsBufferForRangeOut);
  }
}

}  // namespace varnex
