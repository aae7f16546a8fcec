#include "battle/skills/skill_attacks.h"

#include "battle/rules/formulas/buff_formulas.h"
#include "battle/rules/object/battle_object.h"

namespace varnex::SkillAttacks {

AttackParam Derive(const AttackParam& source, battle::ATK_ATTR attr) {
  AttackParam attack;
  attack.owner = source.owner;
  attack.sender = source.sender;
  attack.attr_ratio = source.attr_ratio;
  attack.card_id = source.card_id;
  attack.attr = attr;
  attack.param = MakePtr<std::vector<float>>();
  return attack;
}

int BuffedPower(float power, const AcBattleObject& attacker, battle::ATK_ATTR attr) {
  constexpr auto kPotency = EBuffDebuffPotencyType::Attack | EBuffDebuffPotencyType::AttrAttack;
  return ToInt(
      AcBattleUtility::CalcBuffDebuffParam(power, attacker.GetBuffDebuffList(), kPotency, attr));
}

}  // namespace varnex::SkillAttacks
