/*
 * Builds the attacks that skill objects deal and picks whom they concern. Derive makes a bare
 * attack out of an existing one, while FromSkill starts from the hero and computes power and
 * parameters from the skill. The remaining functions are lookups that change nothing: they find an
 * effect, judge a target's side and search for the nearest enemy.
 */
#include "battle/skills/skill_attacks.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/formulas/attack_power.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex::SkillAttacks {

AttackParam Derive(const AttackParam& source, battle::ATK_ATTR attr) {
  AttackParam attack;
  attack.owner = source.owner;
  attack.sender = source.sender;
  attack.attr_ratio = source.attr_ratio;
  attack.card_id = source.card_id;
  attack.attr = attr;
  // A new list, so parameters added to the derived attack do not end up in the source's.
  attack.param = MakePtr<std::vector<float>>();
  return attack;
}

int BuffedPower(float power, const AcBattleObject& attacker, battle::ATK_ATTR attr) {
  constexpr auto kPotency = EBuffDebuffPotencyType::Attack | EBuffDebuffPotencyType::AttrAttack;
  return ToInt(
      AcBattleUtility::CalcBuffDebuffParam(power, attacker.GetBuffDebuffList(), kPotency, attr));
}

AttackParam FromSkill(const AcBattleHeroControl& hero, const Ptr<AcSkillParamGrowth>& skill,
                      battle::ATK_ATTR attr, float rate) {
  AttackParam attack = AcBattleUtility::CreateSelfAttack(*hero.Hero());
  attack.attr = attr;
  // The list must exist before the power is calculated, because CalcSkillPower is handed a
  // reference to it.
  attack.param = MakePtr<std::vector<float>>();
  attack.power = AcBattleUtility::CalcSkillPower(hero.BattlePlayer(), skill->SkillParamLink(),
                                                 skill, rate, *attack.param, attr);
  return attack;
}

std::optional<AcSkillParamGrowth::Parameter> FindEffect(const AcSkillParamGrowth& skill, int type) {
  for (const AcSkillParamGrowth::Parameter& effect : skill.Slots()) {
    // Returns a copy, so changing it leaves the skill as it was.
    if (effect.skillType == type) return effect;
  }
  return std::nullopt;
}

bool IsOnTargetSide(int target, const AcBattleHeroControl& caster,
                    const AcBattleHeroControl& hero) {
  using namespace MASTER_CARD_ID;
  const bool isFriend = hero.Hero()->GroupId() == caster.Hero()->GroupId();
  switch (target) {
    case TARGET_ENEMY: return !isFriend;
    case TARGET_FRIEND: return isFriend;
    case TARGET_ME: return &hero == &caster;
    // Goes by identity alone, so enemies count as well as friends.
    case TARGET_EXCEPT_SELF: return &hero != &caster;
    // Any other target kind accepts every hero.
    default: return true;
  }
}

AcBattleObject* NearestVisibleEnemy(const AcBattleObject& seeker) {
  AcBattleObject* nearest = nullptr;
  float least = kInfinity;
  for (const AcBattleHeroControl* player : Flow().GetAllPlayer()) {
    AcBattleHero& hero = *player->Hero();
    // Skips the seeker's whole group, and with it the seeker's own hero.
    if (hero.GroupId() == seeker.GroupId()) continue;
    if (hero.IsHide() || hero.IsDead() || hero.IsInvisible()) continue;
    // Squared distances keep the order without a root: 3 and 4 compare as 9 and 16.
    const float distance = SqrLength(hero.Position() - seeker.Position());
    if (distance >= least) continue;
    least = distance;
    nearest = &hero;
  }
  return nearest;
}

}  // namespace varnex::SkillAttacks
