/*
 * Casts timed skills on the enemy and checks which effect objects are active under its scene
 * object. The effects follow the state of the records a little later, so the tests wait for a
 * value or a look with StepUntil before checking what goes with it. Several waits also have to fit
 * inside the duration of the skill that was cast, or the effect would vanish for another reason.
 */
#include "app/config_param.h"
#include "battle/players/battle_player.h"
#include "battle/skills/buffs/battle_buff_debuff_effect_manager.h"
#include "battle/skills/skill_fixture.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using Potency = EBuffDebuffPotencyType;

// The looks of the buffs and debuffs on a hero.
class BuffEffectsTest : public SkillTest {
 protected:
  // A skill of two timed effects on the enemy.
  static Ptr<AcSkillParamGrowth> MakePair(const Effect& first, const Effect& second) {
    // The minimum and maximum of each parameter get the same number, which leaves growth no range
    // to move it in. The row has to be added before GetRecordById looks it up.
    constexpr int kSkillId = 9100;
    AddRows<AcMasterDataCardSkill>(fmt::format(
        "id,target,area_shape,area_length_min,area_length_max,effect_type,skill_filter_type,"
        "skill_type1,skill_type1_param1_min,skill_type1_param1_max,skill_type1_param2_min,"
        "skill_type1_param2_max,skill_type2,skill_type2_param1_min,skill_type2_param1_max,"
        "skill_type2_param2_min,skill_type2_param2_max\n"
        "{},{},0,3,3,10,40,{},{},{},{},{},{},{},{},{},{}",
        kSkillId, TARGET_ENEMY, first.skillType, first.param1, first.param1, first.param2,
        first.param2, second.skillType, second.param1, second.param1, second.param2,
        second.param2));
    const auto skill = MakePtr<AcSkillParamGrowth>();
    skill->SetParamAndCalcGrowth(AcMasterDataCardSkill::GetRecordById(kSkillId), 1,
                                 MASTER_HERO_ID::GROWTH_MEDIOCRE, AcSkillParamGrowth::Type::Skill,
                                 kSkillId);
    return skill;
  }

  // An effect that was never created and one that exists but is inactive both count as not shown.
  static bool Shows(const std::string& effect) {
    const SceneObject* object = Enemy().Object().FindDescendant(effect + "(Clone)");
    return object && object->IsActive();
  }
};

}  // namespace

TEST_F(BuffEffectsTest, ABalancedValueShowsNeitherWayAndTheBaseOpensWithACommonEffect) {
  StartDuel();
  // Attack is doubled for 3 s and halved for 1 s. While both run, 2 * 0.5 = 1 and neither look
  // appears; when the halving lapses the factor becomes 2, and when the doubling lapses it is 1
  // again.
  Cast(MakePair({SKILL_UP_ATTACK, 3, 2}, {SKILL_DOWN_ATTACK, 1, 0.5f}), Enemy());
  StepSeconds(0.6f);
  ASSERT_EQ(Factor(Enemy(), Potency::Attack), 1);
  EXPECT_FALSE(Shows("fx_buff_attack_up"));
  EXPECT_FALSE(Shows("fx_buff_attack_down"));
  EXPECT_FALSE(Shows("fx_buff_base"));

  ASSERT_TRUE(StepUntil([] { return Factor(Enemy(), Potency::Attack) == 2; }, 2));
  // One more step lets the effects catch up with the factor that has just changed.
  StepFrames();
  EXPECT_TRUE(Shows("fx_buff_attack_up"));
  EXPECT_FALSE(Shows("fx_buff_attack_down"));
  EXPECT_TRUE(Shows("fx_buff_base"));

  ASSERT_TRUE(StepUntil([] { return Factor(Enemy(), Potency::Attack) == 1; }, 3));
  EXPECT_TRUE(StepUntil([] { return !Shows("fx_buff_attack_up") && !Shows("fx_buff_base"); }, 1));
}

TEST_F(BuffEffectsTest, AUniqueEffectFollowsItsRecordAndTheHerosAnimation) {
  StartDuel();
  Cast(MakeSkill({SKILL_STAN, 3}, TARGET_ENEMY), Enemy());
  ASSERT_TRUE(StepUntil([] { return Shows("fx_buff_stun"); }, 1));

  AcBattleBuffDebuffEffectManager::EnableUniqueEffect(&PlayerOf(Enemy()), "fx_buff_stun", false);
  EXPECT_TRUE(StepUntil([] { return !Shows("fx_buff_stun"); }, 1));
  // Switching the effect off touches its look alone, and the stun itself goes on.
  EXPECT_TRUE(Enemy().Hero()->IsStan());
  AcBattleBuffDebuffEffectManager::EnableUniqueEffect(&PlayerOf(Enemy()), "fx_buff_stun", true);
  EXPECT_TRUE(StepUntil([] { return Shows("fx_buff_stun"); }, 1));

  ASSERT_TRUE(StepUntil([] { return !Enemy().Hero()->IsStan(); }, 3));
  // The effect is enabled again by now, so its going here is due to the end of the stun.
  EXPECT_TRUE(StepUntil([] { return !Shows("fx_buff_stun"); }, 1));
}

// Below the lowest quality level the effects hide and no new one shows until the level is back.
TEST_F(BuffEffectsTest, TheLowestQualityHidesTheEffectsAndShowsNoNewOne) {
  StartDuel();
  Cast(MakeSkill({SKILL_UP_ATTACK, 3, 2}, TARGET_ENEMY), Enemy());
  ASSERT_TRUE(StepUntil([] { return Shows("fx_buff_attack_up"); }, 1));
  const int level = AcConfigParam::QualityLevel();
  AcConfigParam::SetQualityLevel(AcConfigQualityLevelDefine::ENABLE_FX_BUFF_DEBUFF - 1);
  // The wait is at most 1 s of a 3 s buff, so the effect goes because of the quality level and not
  // because the buff lapsed.
  EXPECT_TRUE(StepUntil([] { return !Shows("fx_buff_attack_up"); }, 1));
  Cast(MakeSkill({SKILL_DOWN_SPEED, 3, 0.5f}, TARGET_ENEMY), Enemy());
  // This wait is meant to run its full second. The slowdown lasts 3 s, so it is still in force
  // when the level returns, and its effect then appears without a new cast.
  EXPECT_FALSE(StepUntil([] { return Shows("fx_buff_speed_down"); }, 1));
  // The level is a setting shared through AcConfigParam, so it is put back to the value read
  // earlier.
  AcConfigParam::SetQualityLevel(level);
  EXPECT_TRUE(StepUntil([] { return Shows("fx_buff_speed_down"); }, 1));
}

}  // namespace varnex
