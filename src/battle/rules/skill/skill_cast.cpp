/*
 * Turns one use of a card or special skill into attacks on its targets and effects on the caster's
 * side. The card and special entry points each build an AttackParam and hand it to a shared
 * overload, which queues the direct hits, then carries out the effects one by one, and last
 * applies the caster's hit stop. That same AttackParam is passed by reference all the way, so what
 * the hits write into it is what the effects see.
 */
#include "battle/rules/skill/skill_cast.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/players/battle_player.h"
#include "battle/players/cards/card_real.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/formulas/attack_power.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/rules/object/battle_object.h"
#include "battle/rules/queries/target_queries.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/id_sets.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/records/vocabulary/master_hero_id.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using battle::ATK_ATTR;

// Only objects of type PLAYER can be reached. Kinds not listed reach nobody, so a TARGET_ENEMYONE
// skill with no selected target goes through the whole list without a hit.
bool IsReached(int targetKind, const AcBattleObject& caster, const AcBattleObject* target) {
  if (!target || target->Type() != battle::TARGET_TYPE::PLAYER) return false;
  switch (targetKind) {
    case TARGET_ENEMY: return target->GroupId() != caster.GroupId();
    case TARGET_FRIEND: return target->GroupId() == caster.GroupId();
    case TARGET_EXCEPT_SELF: return target->Id() != caster.Id();
    default: return false;
  }
}

// True if a hit was queued that holds the caster's animation.
bool QueueDirectHits(AcBattleHeroControl* caster, AttackParam& attack, int targetKind,
                     const BattleObjectList& targets, AcBattleObject* selected) {
  using AcBattleUtility::CalcAttackHitPosition;
  if (targetKind == TARGET_ME) {
    if (!caster) return false;
    // With no second body to aim at, the hit position is worked out from the reverse of the
    // sender's forward direction.
    attack.hit_pos = CalcAttackHitPosition(-attack.sender->Object().Forward(), *attack.sender);
    caster->Hero()->SendAttack(attack);
    return true;
  }
  // The selected object gets the attack without a check of its type or group. The result is false
  // although an attack was sent, so such a skill brings no hit stop.
  if (selected && IsOneOf(targetKind, {TARGET_ENEMYONE, TARGET_FRIENDONE})) {
    attack.hit_pos = CalcAttackHitPosition(*attack.sender, *selected);
    selected->SendAttack(attack);
    return false;
  }
  // Without a caster, the attack's owner decides who counts as friend or enemy; with neither,
  // nobody is hit.
  const AcBattleObject* own = caster ? caster->Hero().Get() : attack.owner.Get();
  bool hasHit = false;
  for (const Ref<AcBattleObject>& target : targets) {
    if (!own || !IsReached(targetKind, *own, target)) continue;
    // One attack serves all targets, so both positions are rewritten before each send and keep the
    // last reached target's values afterwards.
    attack.hit_pos = CalcAttackHitPosition(*attack.sender, *target);
    attack.to_pos = target->Position();
    target->SendAttack(attack);
    hasHit = true;
  }
  return hasHit;
}

// False if the cast was cut short.
bool CastEffects(SkillCast cast) {
  // An abort is noticed only after all five calls: the effect that caused it still passes through
  // the rest of them, while the effects after it are dropped. The cast is taken by value, so the
  // flag ends with this use.
  for (const SkillCast::Effect& effect : cast.attack.Effects()) {
    CastTeleport(cast, effect);
    CastSkillObject(cast, effect);
    CastHeroComponent(cast, effect);
    CastFlourish(cast, effect);
    CastOnSelf(cast, effect);
    if (cast.isAborted) return false;
  }
  return true;
}

void CountHeals(const AcBattleHeroControl& caster, int targetKind,
                const BattleObjectList& targets) {
  for (const Ref<AcBattleObject>& target :
       targetKind == TARGET_ME ? BattleObjectList{caster.Hero()} : targets) {
    // Only targets below full HP count: ratios of 0.4, 1 and 0.9 add two heals.
    if (target && target->GetRatioHp() < 1)
      caster.BattlePlayer()->BattlePlayerScore()->AddCardHealCount(1);
  }
}

}  // namespace

bool SkillCast::AddOwnBuff(const Effect& effect, ESkillSourceType source, int areaShape) const {
  const BuffDebuffPtr buff = AcBattleUtility::CreateBattleObjectBuffDebuffFromSkill(
      0, skill, effect, caster.UserId(), EBuffDebuffArea::Personal, areaShape, nullptr,
      Record().category, source, caster);
  if (buff) body.AddBuffDebuff(buff);
  // A false result lets the caller tell that nothing was added to the body.
  return buff != nullptr;
}

void AcBattleController::NotifyAttack(Hero, Target target, const AttackParam& attack,
                                      const SkillRecordPtr&) {
  if (target) target->SendAttack(attack);
}

void AcBattleController::NotifySkillAttack(Hero caster, const Ptr<AcCardReal>& card, int objectId,
                                           const BattleObjectList& targets, Target selected,
                                           const HeroSkillTrigList* triggers) {
  using namespace AcBattleUtility;
  AttackParam attack = CreateForwardAttack(caster, objectId);
  attack.power = CalcCardPower(caster->BattlePlayer(), card, triggers, *attack.param);
  // Assigned, not merged, so attributes that CreateForwardAttack may have set are replaced. The
  // special attack instead adds its flag to those already there.
  attack.attr = GetCardAttackAttribute(*card) | ATK_ATTR::SKILL | GetTriggerAttributes(triggers);
  attack.attr_ratio = caster->HeroReal().TotalAttributeRatio();
  attack.card_id = card->Id();
  if (HasHealSkill(card, triggers)) {
    attack.attr |= ATK_ATTR::HEAL;
    // Counted before the attack goes out, while the HP ratios are still those from before the
    // heal.
    CountHeals(*caster, card->MdCardSkillRecordLink()->target, targets);
  }
  NotifySkillAttack(caster, attack, card->SkillParamGrowth(), targets, selected);
}

void AcBattleController::NotifySkillAttack(Hero caster, AttackParam& attack,
                                           const Ptr<AcSkillParamGrowth>& skill,
                                           const BattleObjectList& targets, Target selected) {
  // The hits come before the caster test, so an attack whose caster is null can still land.
  // Effects and hit stop need a caster, and an aborted cast skips the hit stop as well.
  const bool hasHit =
      QueueDirectHits(caster, attack, skill->SkillParamLink()->target, targets, selected);
  if (!caster || !CastEffects({*caster, *caster->Hero(), attack, skill, targets, selected})) return;
  if (hasHit && attack.power > 0 && !attack.HasAttr(ATK_ATTR::HEAL)) {
    caster->Attack().HitStop(static_cast<float>(attack.power), attack);
  }
}

void AcBattleController::NotifySpecialAttack(Hero caster, const Ptr<AcSkillParamGrowth>& skill,
                                             int objectId, const BattleObjectList& targets,
                                             Target selected, const HeroSkillTrigList* triggers) {
  using namespace MASTER_HERO_ID;
  AttackParam attack =
      AcBattleUtility::CreateAttackParamFromSkillParam(caster, skill, objectId, triggers);
  attack.attr |= ATK_ATTR::SPECIAL;
  // Has to be set before the shared overload runs, because that is where the attack is sent.
  if (IsOneOf(caster->HeroId(), {DQ00, DK00, LV00}))
    attack.attr2 |= battle::ATK_ATTR_2::NO_HIT_STOP;
  NotifySkillAttack(caster, attack, skill, targets, selected);
}

void AcBattleController::SetVarnexTarget(Hero hero, Target target) {
  // Without a target the hero's own position is passed as the point, which is how cancelling
  // works.
  hero->SetTarget(target ? target->Position() : hero->Position(), target);
}

void AcBattleController::CancelVarnexTarget(Hero hero) { SetVarnexTarget(hero, nullptr); }

}  // namespace varnex
