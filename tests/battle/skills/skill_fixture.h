/*
 * Lets a test land an effect on a hero from bare figures, without a card or an animation.
 * MakeSkill turns the figures into a skill, Cast delivers it in the own hero's name, and Factor
 * reads what the records on a hero then do to a value. StartDuel comes first, because Cast needs
 * both heroes in a running battle.
 */
#pragma once
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/skill_param_growth.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/records/vocabulary/master_hero_id.h"
#include "support/battle/battle_fixture.h"
#include "support/master_data.h"

namespace varnex {

// One hero against one, where the own hero casts skills that no card carries.
class SkillTest : public BattleTest {
 protected:
  using Effect = AcSkillParamGrowth::Parameter;

  // Neither makes normal attacks.
  void StartDuel() {
    StartBattle({.enemies = {{}}});
    PlaceFacing(Own(), Enemy(), 12);
    Own().Latches().m_isAttackEnable = Enemy().Latches().m_isAttackEnable = false;
    StepFrames(5);
  }

  // The minimum and maximum of each growing parameter are written alike, so growth has no span to
  // work on. All calls share one id, so the skill takes its figures right after its row is
  // written.
  static Ptr<AcSkillParamGrowth> MakeSkill(const Effect& effect, int target, int shape = 0,
                                           float range = 3) {
    constexpr int kSkillId = 9000;
    AddRows<AcMasterDataCardSkill>(fmt::format(
        "id,target,area_shape,area_length_min,area_length_max,effect_type,skill_filter_type,"
        "skill_type1,skill_type1_param1_min,skill_type1_param1_max,skill_type1_param2_min,"
        "skill_type1_param2_max,skill_type1_param3,skill_type1_param4\n"
        "{0},{1},{2},{3},{3},10,40,{4},{5},{5},{6},{6},{7},{8}",
        kSkillId, target, shape, range, effect.skillType, effect.param1, effect.param2,
        effect.param3, effect.param4));
    const auto skill = MakePtr<AcSkillParamGrowth>();
    skill->SetParamAndCalcGrowth(AcMasterDataCardSkill::GetRecordById(kSkillId), 1,
                                 MASTER_HERO_ID::GROWTH_MEDIOCRE, AcSkillParamGrowth::Type::Skill,
                                 kSkillId);
    return skill;
  }

  static void Cast(const Ptr<AcSkillParamGrowth>& skill, AcBattleHeroControl& on) {
    AttackParam attack = AcBattleUtility::CreateAttackParamFromSkillParam(Own(), skill, 1, nullptr);
    attack.attr |= battle::ATK_ATTR::SKILL;
    // The hero is both the only one hit and the main target, whatever target the skill names.
    AcBattleController::NotifySkillAttack(Own(), attack, skill, {on.Hero()}, on.Hero());
  }

  // The factor that the hero's records put on a value.
  static float Factor(const AcBattleHeroControl& hero, EBuffDebuffPotencyType potency) {
    // With a base of 1 the result is the factor itself.
    return AcBattleUtility::CalcBuffDebuffParam(1, hero.Hero()->GetBuffDebuffList(), potency);
  }
};

}  // namespace varnex
