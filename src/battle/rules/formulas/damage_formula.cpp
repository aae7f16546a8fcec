/*
 * Turns one attack on one victim into an amount of damage. CalcAttackPower gathers the victim's
 * stats, the eagle factors and the guarding actions into a Defence, and CalcDamage does the
 * arithmetic from that and the victim's buff list. Hits that DirectPower answers leave at once.
 * The rest pass through the buff scan, the attack's strength, then armour and guards, and a
 * minimum is applied last. Damage that ignores part of the defence is worked out alongside and
 * returned separately as fixPower.
 */
#include "battle/rules/formulas/damage_formula.h"

#include <optional>

#include "battle/actions/hero_action.h"
#include "battle/actions/hero_action_eagle.h"
#include "battle/actions/hero_action_eagle_control.h"
#include "battle/actions/hero_action_work.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/rules/object/battle_object.h"
#include "common/game_utility.h"
#include "masterdata/records/vocabulary/id_sets.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex::AcBattleUtility {
namespace {

using namespace MASTER_CARD_ID;
using battle::ATK_ATTR;
using battle::ATK_ATTR_2;

// What the victim's buffs and debuffs do to a hit.
struct Mitigation {
  // The share of the hit that gets through a guard: 1 means no guard, 0.25 stops three quarters.
  float guard = 1;
  // Scales what the guard stops, not what it lets through, so it has no effect while guard is 1.
  float guardScale = 1;
  float damageScale = 1;
  float amplifiedPower = 0;
  // Added after armour and guards, so neither reduces it.
  float flat = 0;
};

// Takes 64 bits so that a sum beyond the int range is capped at INT32_MAX instead of wrapping.
int AtLeast(int least, int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, least, INT32_MAX));
}

// Heals, self-inflicted hits and shares of the HP bypass every defence.
std::optional<int> DirectPower(const AttackParam& attack, const AcBattleObject& victim, int life) {
  if (attack.HasAttr(ATK_ATTR::HEAL)) {
    if (attack.HasAttr(ATK_ATTR::STOLEN)) return attack.power;
    return ToInt(attack.sender->GetModifiledHealAmount(static_cast<float>(attack.power)));
  }
  if (attack.HasAttr(ATK_ATTR::SUSPEND_PENALTY | ATK_ATTR::SUICIDE | ATK_ATTR::FALL)) {
    return attack.power;
  }
  const float share = attack.GetSkillParameter(0).param1;
  if (attack.HasAttr(ATK_ATTR::DAMAGE_HP_PER)) {
    return AtLeast(1, FloorToInt(share * static_cast<float>(life)));
  }
  if (attack.HasAttr(ATK_ATTR::DAMAGE_SET_HP_PER)) {
    const auto maxHp = static_cast<float>(victim.MaxHp());
    const auto hp = static_cast<float>(victim.Hp());
    // Brings the victim down to a share of its maximum. With 1000 max HP, 700 left and a share of
    // 0.25 this is 1000 - 250 - 300 = 450, which leaves 250. A victim already below that share
    // gives a negative number and still loses 1.
    return AtLeast(1, FloorToInt(maxHp - share * maxHp - (maxHp - hp)));
  }
  // No value sends CalcDamage on to the full formula, whereas a zero would count as the answer.
  return std::nullopt;
}

Mitigation ScanBuffs(const AttackParam& attack, const AcBattleObject& victim) {
  Mitigation result{.amplifiedPower = static_cast<float>(attack.power)};
  for (const BuffDebuffPtr& entry : victim.GetBuffDebuffList()) {
    if (!entry->IsEnable) continue;
    switch (entry->EffectId()) {
      // Cancels any guard and ends the scan. Factors gathered from earlier entries stay and later
      // entries are not read, so the order of the list matters.
      case SKILL_DAMEGE_TO_LIFE: result.guard = 1; return result;
      // Guards do not stack: the one that lets the least through wins.
      case SKILL_GUARD: result.guard = std::min(result.guard, entry->Param()); break;
      case SKILL_AMPLIFY_DAMAGE:
        if (attack.HasAttr(ATK_ATTR_2::PROTECTED_DAMAGE)) break;
        result.amplifiedPower *= entry->Param2();
        result.flat += entry->Param3();
        break;
      case SKILL_CARD_GURAD_UP: result.guardScale *= entry->Param(); break;
      case SKILL_DECREASE_DAMAGE: result.damageScale *= entry->Param2(); break;
      default: break;
    }
  }
  return result;
}

// Amplification comes first, then the elemental advantage, then the flat extras, which are
// therefore not multiplied. Power 100 amplified by 1.5 is 150, an attr_ratio of 2 makes it 300,
// and an extra effect of 30 gives 330. A positive power stays at least 1 through amplification;
// zero or less is not amplified at all.
int64_t Strength(const AttackParam& attack, const Mitigation& buffs, bool isWeak) {
  int64_t power = attack.power > 0 ? ToInt(std::max(1.0f, buffs.amplifiedPower)) : attack.power;
  if (isWeak) power = ToInt(static_cast<float>(power) * attack.attr_ratio);
  for (const AttackParam::Parameter& effect : attack.Effects()) {
    if (IsOneOf(effect.skillType, {SKILL_IGNORE_BUFF_MID_DAMAGE, SKILL_IGNORE_BUFF_LARGE_DAMAGE}))
      power += ToInt(effect.param1);
  }
  return power;
}

// Armour is subtracted before any factor applies. Strength 260 against armour 60 leaves 200; a
// guard of 0.5 with a guardScale of 1.5 becomes 1 - 1.5 * 0.5 = 0.25, so 50 gets through if the
// other factors are 1. The action modifiers multiply the finished guard and are not strengthened
// by guardScale.
int AfterDefence(int64_t strength, int armour, const Mitigation& buffs, const Defence& defence) {
  float scale = buffs.damageScale;
  for (const float factor : defence.markFactors) scale *= factor;
  float guard = 1 - buffs.guardScale * (1 - buffs.guard);
  for (const float modifier : defence.actionModifiers) guard *= modifier;
  const auto excess = static_cast<float>(strength - armour);
  return AtLeast(0, ToInt(defence.attributeRatio * (guard * (scale * excess))));
}

// None if the attack has no such effect. param2 is the share of the defence that it ignores.
std::optional<int64_t> FixedDamage(const AttackParam& attack, int armour) {
  std::optional<int64_t> sum;
  for (const AttackParam::Parameter& effect : attack.Effects()) {
    if (!IsOneOf(effect.skillType, {SKILL_DAMAGE_NODEFENCE, SKILL_LARGE_DAMAGE_NODEFENCE,
                                    SKILL_UPPER_DAMAGE_NODEFENCE, SKILL_MID_DAMAGE_NODEFENCE}))
      continue;
    const int64_t blocked = ToInt(static_cast<float>(armour) * (1 - effect.param2));
    // Armour 80 with a param2 of 0.25 blocks 60, so a param1 of 200 adds 140. Each effect is
    // floored at 0 on its own, so a blocked one cannot eat into another.
    sum = sum.value_or(0) + AtLeast(0, ToInt(effect.param1) - blocked);
  }
  return sum;
}

float AttributeRatio(const AcBattleHeroReal& stats, ATK_ATTR attr) {
  switch (AcGameUtility::ConvertAtkAttrToCardAttr(attr)) {
    case EAttributeType::Fire: return stats.TotalDefenseFireRatio();
    case EAttributeType::Water: return stats.TotalDefenseWaterRatio();
    case EAttributeType::Tree: return stats.TotalDefenseWoodRatio();
    default: return 1;
  }
}

Ref<AcHeroActionEagle> FirstEagleOf(const Ref<AcBattleHeroControl>& hero) {
  if (!hero) return nullptr;
  for (const Ptr<AcHeroAction>& action : hero->HeroActions()) {
    if (const auto control = action.As<AcHeroActionEagleControl>()) return control->Eagle();
  }
  return nullptr;
}

// Skills hit harder on whom the attacker's eagle has marked or is attacking.
std::vector<float> EagleFactors(const AttackParam& attack, const AcBattleHeroControl& victim) {
  std::vector<float> factors;
  for (const BuffDebuffPtr& entry : attack.owner->GetBuffDebuffList()) {
    if (!entry->IsEnable || entry->EffectId() != SKILL_INCREASE_DAMAGE_EAGLE_TARGET) continue;
    const Ref<AcHeroActionEagle> eagle = FirstEagleOf(AcBattleController::GetHeroOf(attack.owner));
    // The eagle belongs to the attacker, not to the entry, so without one no later entry could add
    // a factor either.
    if (!eagle) break;
    // A special is judged by the target stored for it and uses param4; an ordinary skill needs the
    // eagle to be attacking this victim now and uses param3.
    if (attack.HasAttr(ATK_ATTR::SPECIAL)) {
      if (eagle->TargetAsOfSpecialSkill() == victim.Hero().Get())
        factors.push_back(entry->Param4());
    } else if (attack.HasAttr(ATK_ATTR::SKILL) && !attack.HasAttr(ATK_ATTR::HERO_ACTION)) {
      if (eagle->Enemy() == &victim && eagle->IsAttacking()) factors.push_back(entry->Param3());
    }
  }
  return factors;
}

std::vector<float> ActionModifiers(AcBattleObject& victim) {
  std::vector<float> modifiers;
  for (const Ptr<AcHeroActionWork>& work : victim.HeroActionWorks()) {
    if (const auto guard = work.As<IHeroActionDamageModifierWork>()) {
      modifiers.push_back(guard->GetModifier());
    }
  }
  return modifiers;
}

}  // namespace

DamageAmount CalcDamage(const AttackParam& attack, const AcBattleObject& victim,
                        const Defence& defence) {
  if (const std::optional<int> direct = DirectPower(attack, victim, defence.totalLife)) {
    return {.power = *direct};
  }
  const Mitigation buffs = ScanBuffs(attack, victim);
  const bool isWeak = AcGameUtility::IsWinAttributeType(
      AcGameUtility::ConvertAtkAttrToCardAttr(attack.attr), defence.attribute);
  const int64_t strength = Strength(attack, buffs, isWeak);
  const int armour = ToInt(CalcBuffDebuffParam(defence.totalDefense, victim.GetBuffDebuffList(),
                                               EBuffDebuffPotencyType::Defence));
  // Penetration skips armour, guards, marks and the element's factor alike.
  const int64_t hit = attack.HasAttr(ATK_ATTR::PENETRATION)
                          ? strength
                          : AfterDefence(strength, armour, buffs, defence);
  const std::optional<int64_t> fixed = FixedDamage(attack, armour);
  const int flat = ToInt(buffs.flat);

  // A hit with any strength does at least 1: strength 40 against armour 60 gives 0, raised to 1.
  // The flat bonus goes into power here and into fixPower below, so it is counted once.
  if (strength >= 1) return {isWeak, AtLeast(1, hit + flat), AtLeast(0, fixed.value_or(0))};
  if (fixed) return {isWeak, 0, AtLeast(1, *fixed + flat)};
  return {isWeak, AtLeast(0, hit), 0};
}

DamageAmount CalcAttackPower(const AttackParam& attack, const Ref<AcBattleHeroControl>& victim,
                             const Ptr<AcBattlePlayer>& player) {
  // Must come before the Defence is built, since EagleFactors reads the owner and DirectPower the
  // sender without checking. The player itself must not be null.
  if (!victim || !attack.owner || !attack.sender) return {};
  const AcBattleHeroReal& stats = *player->BattleHeroReal();
  return CalcDamage(attack, *victim->Hero(),
                    {.totalDefense = stats.TotalDefense(),
                     .totalLife = stats.TotalLife(),
                     .attribute = stats.GetCurrentAttributeType(),
                     .attributeRatio = AttributeRatio(stats, attack.attr),
                     .markFactors = EagleFactors(attack, *victim),
                     .actionModifiers = ActionModifiers(*victim->Hero())});
}

}  // namespace varnex::AcBattleUtility
