#pragma once

#include "battle/rules/battle_types.h"
#include "battle/rules/object/attack_param.h"

// The victim's side of a hit.
namespace varnex::AcBattleUtility {

// What an attack comes to. The victim takes power + fixPower.
struct DamageAmount {
  bool isWeak = false;
  int power = 0;
  // The part that ignores guards and some of the defence.
  int fixPower = 0;
};

// What the formula needs to know besides the victim's body.
struct Defence {
  float totalDefense = 0;
  int totalLife = 0;
  EAttributeType attribute = EAttributeType::None;
  // The victim's factor for the attack's element.
  float attributeRatio = 1;
  // The factors of the attacker's marks on the victim, and of the victim's guarding actions.
  std::vector<float> markFactors;
  std::vector<float> actionModifiers;
};

// The attack must have a sender.
DamageAmount CalcDamage(const AttackParam& attack, const AcBattleObject& victim,
                        const Defence& defence);

// Nothing for an attack whose owner or sender is gone.
DamageAmount CalcAttackPower(const AttackParam& attack, const Ref<AcBattleHeroControl>& victim,
                             const Ptr<AcBattlePlayer>& player);

}  // namespace varnex::AcBattleUtility
